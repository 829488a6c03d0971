// SPDX-License-Identifier: GPL-3.0-or-later
// Text files, the clock and the random generator.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/system/TextFile.h"

using namespace platform;

namespace {

// The file is closed, and its buffer written out, when `f` goes out of scope on return, so the
// caller can read the whole content through the returned path.
std::string writeBytes(const QTemporaryDir& dir, const char* name, const QByteArray& bytes) {
    const QString path = dir.filePath(name);
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    f.write(bytes);
    return path.toStdString();
}

// Gives an empty list both for a file that does not open and for one without items.
std::vector<std::string> itemsOf(const std::string& path) {
    SequentialInput in;
    std::vector<std::string> items;
    if (!in.open(path)) return items;
    std::string item;
    while (in.readItem(item)) items.push_back(item);
    return items;
}

}  // namespace

// The cases cover blanks around items, commas and line ends as separators, a comma kept inside
// quotes, blank lines that yield no item, an empty file and a last item without a line end.
TEST(SequentialInput, ReadsItemsAsSequentialInputDoes) {
    QTemporaryDir dir;
    const struct {
        QByteArray bytes;
        std::vector<std::string> items;
    } cases[] = {
        {" .07\r\n 120\r\n", {".07", "120"}},
        {"a, b ,c\n", {"a", "b", "c"}},
        {"\"quoted, text\" , next\r\n", {"quoted, text", "next"}},
        {"\r\n\r\n  lone  \r\n", {"lone"}},
        {"", {}},
        {"no line end", {"no line end"}},
    };
    for (const auto& c : cases) EXPECT_EQ(itemsOf(writeBytes(dir, "f.txt", c.bytes)), c.items) << c.bytes.toStdString();
}

TEST(SequentialInput, AMissingFileDoesNotOpen) {
    SequentialInput in;
    std::string item;
    EXPECT_FALSE(in.open("/nonexistent/folder/file.txt"));
    EXPECT_FALSE(in.readItem(item));
}

TEST(SequentialInput, TakesAtMostTheLimitAndOnlyRegularFiles) {
    QTemporaryDir dir;
    // "last" starts at byte 5007, after 7 bytes of first line and 5000 spaces, so a limit of 4096
    // ends the input among the spaces. The later read through itemsOf, with no limit given, does
    // reach it.
    const std::string path = writeBytes(dir, "long.txt", "first\r\n" + QByteArray(5000, ' ') + "last\r\n");
    SequentialInput in;
    std::string item;
    ASSERT_TRUE(in.open(path, 4096));
    ASSERT_TRUE(in.readItem(item));
    EXPECT_EQ(item, "first");
    EXPECT_FALSE(in.readItem(item));
    EXPECT_EQ(itemsOf(path), (std::vector<std::string>{"first", "last"}));
    EXPECT_FALSE(in.open(dir.path().toStdString()));
    EXPECT_FALSE(in.open("/dev/null"));
    // After a failed open the same object yields no item, not even one left from the file opened
    // before.
    EXPECT_FALSE(in.readItem(item));
}

TEST(TextFile, WriteLinesReplacesTheFileWithCrLfLines) {
    QTemporaryDir dir;
    // The old content has 28 bytes and the new one 12, so a write that did not truncate would
    // leave 16 old bytes behind.
    const std::string path = writeBytes(dir, "out.txt", "old content that is longer\r\n");
    ASSERT_TRUE(writeLines(path, {" .07", " 120"}));
    QFile f(QString::fromStdString(path));
    f.open(QIODevice::ReadOnly);
    EXPECT_EQ(f.readAll(), QByteArray(" .07\r\n 120\r\n"));
    // Missing folders are not created; the call reports failure.
    EXPECT_FALSE(writeLines(dir.filePath("missing/sub/out.txt").toStdString(), {"x"}));
}

TEST(TextFile, DeletingAMissingFileIsNoError) {
    QTemporaryDir dir;
    const std::string path = writeBytes(dir, "gone.txt", "x");
    EXPECT_TRUE(fileExists(path));
    EXPECT_TRUE(deleteFile(path));
    EXPECT_FALSE(fileExists(path));
    // True means that the file is gone, not that this call removed it.
    EXPECT_TRUE(deleteFile(path));
}

TEST(Clock, FakeClockReplacesTheRealOneAndIsRestored) {
    FakeClock fake;
    fake.now = 86399.9;  // just before midnight
    setClock(&fake);
    fake.advance(0.2);
    EXPECT_DOUBLE_EQ(platform::clock().seconds(), 86400.1);  // never wraps
    // Must come before `fake` goes out of scope, or the global clock would keep a pointer to a
    // destroyed object.
    setClock(nullptr);
    const double a = platform::clock().seconds();
    EXPECT_GE(platform::clock().seconds(), a);
}

// Both generators advance in lockstep, so every draw is compared with its twin. The interval is
// half open: 0 may occur, 1 may not.
TEST(Random, SeededGeneratorRepeatsAndStaysInTheUnitInterval) {
    Random a(7), b(7);
    for (int i = 0; i < 10000; ++i) {
        const float x = a.next();
        ASSERT_EQ(x, b.next());
        ASSERT_GE(x, 0.0f);
        ASSERT_LT(x, 1.0f);
    }
    EXPECT_NE(Random(1).next(), Random(2).next());
}
