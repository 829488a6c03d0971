// SPDX-License-Identifier: GPL-3.0-or-later
// The calibration reader against hostile contents: a table of known cases and
// a seeded generator of files made of the characters that matter to it
// (digits, signs, points, exponents, commas, quotes, line ends, blanks, NUL and
// bytes above 127). Whatever the file, the simulator starts with 4 to 32
// particles a side, CalibratedCount is their cube (at most 32767) and no
// message is shown; the sanitizer build runs the same inputs.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <random>
#include <string>

#include "platform/toolkit/Desktop.h"
#include "simulator/core/CalibrationInput.h"

namespace {

struct Read {
    int perSide, count;
};

Read readFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
    f.close();
    vesmora::World w;
    vesmora::ReadCalibration(w, path.toStdString());
    return {w.ParticlesPerSide, w.CalibratedCount};
}

void expectSound(const Read& r, const std::string& what) {
    EXPECT_GE(r.perSide, 4) << what;
    EXPECT_LE(r.perSide, 32) << what;
    EXPECT_EQ(r.count, std::min(r.perSide * r.perSide * r.perSide, 32767)) << what;
}

}  // namespace

TEST(CalibrationFuzz, HostileContentsGiveASoundBlock) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Optim_boles.txt");
    const struct {
        QByteArray bytes;
        int perSide;
    } cases[] = {
        {QByteArray("\0\0\0\0", 4), 4},
        {QByteArray(" .07\r\n\0 343\r\n", 13), 4},
        {" .07\r\n 1e309\r\n", 4},  // infinite
        {" .07\r\n nan\r\n", 4},
        {" .07\r\n-0\r\n", 4},
        {" .07\r\n 1e4\r\n", 22},    // 21.54 rounds up
        {" .07\r\n 32767\r\n", 32},  // the cube is kept at 32767
        {" .07\r\n 32768\r\n", 4},   // not a 16-bit count
        {" .07\r\n 274\r\n", 6},
        {" .07\r\n 275\r\n", 7},
        {" .07, 343\r\n", 7},  // a comma ends the first item too
        {"\"unterminated 343\r\n", 4},
        {"\" .07\", \"343\"", 7},
        {" .07\r\n" + QByteArray(5000, ' ') + "343\r\n", 4},  // beyond the first 4 KB
        {QByteArray(4096, '9'), 4},                           // one item only
        {"\xff\xfe .07\r\n\xc3\xa9 343", 4},
        {" .07\r\n 3 4 3\r\n", 7},  // blanks between the digits are skipped
        {" .07\r\n 2.16e2\r\n", 6},
        {" .07\r\n" + QByteArray(40000, '7') + "\r\n", 4},
    };
    for (const auto& c : cases) {
        platform::resetDesktop();
        const Read r = readFile(path, c.bytes);
        const std::string what = c.bytes.left(40).toStdString();
        EXPECT_EQ(r.perSide, c.perSide) << what;
        expectSound(r, what);
        EXPECT_TRUE(platform::desktop().record.messages.empty()) << what;
    }
}

TEST(CalibrationFuzz, RandomContentsGiveASoundBlock) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Optim_boles.txt");
    const char alphabet[] = "0123456789+-.eEdD,\" \t\r\n\0\x80\xff";
    std::mt19937 r(20251223);
    platform::resetDesktop();
    for (int k = 0; k < 1500; ++k) {
        // Mostly short files like the real one, some long ones past the 4 KB read.
        const int length = static_cast<int>(r() % (k % 10 == 0 ? 6000 : 40));
        QByteArray bytes;
        for (int i = 0; i < length; ++i) bytes += alphabet[r() % (sizeof alphabet - 1)];
        expectSound(readFile(path, bytes), "input " + std::to_string(k) + ": " + bytes.left(60).toHex().toStdString());
        if (HasFailure()) return;
    }
    EXPECT_TRUE(platform::desktop().record.messages.empty());
}
