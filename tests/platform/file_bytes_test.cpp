// SPDX-License-Identifier: GPL-3.0-or-later
// A file's bytes mapped for reading: the very bytes of a regular file, and
// nothing (never a wait) for a missing path, a folder, an empty file or a pipe.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <QTemporaryDir>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/toolkit/FileBytes.h"
#include "platform/toolkit/FontSource.h"

using namespace platform;

namespace {

std::vector<unsigned char> bytesOf(const FileBytes& f) { return {f.data(), f.data() + f.size()}; }

std::vector<unsigned char> readByStream(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FileBytes, ARegularFileGivesItsBytesAndOthersGiveNone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string root = dir.path().toStdString();
    std::vector<unsigned char> content(70000);
    for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<unsigned char>(i * 7 + 3);
    std::ofstream(root + "/whole", std::ios::binary)
        .write(reinterpret_cast<const char*>(content.data()), static_cast<std::streamsize>(content.size()));
    std::ofstream(root + "/empty", std::ios::binary);
    ASSERT_EQ(mkfifo((root + "/pipe").c_str(), 0600), 0);
    struct Case {
        std::string name;
        std::vector<unsigned char> expected;
    } cases[] = {
        {"whole", content}, {"empty", {}}, {"pipe", {}}, {"missing", {}}, {"", {}},
    };
    for (const Case& c : cases) {
        const FileBytes f = FileBytes::map(root + "/" + c.name);
        EXPECT_EQ(f.empty(), c.expected.empty()) << c.name;
        EXPECT_EQ(bytesOf(f), c.expected) << c.name;
    }
}

TEST(FileBytes, BytesOutliveTheFileAndEveryCopyButTheLast) {
    QTemporaryDir dir;
    const std::string path = dir.path().toStdString() + "/f";
    std::ofstream(path, std::ios::binary) << "abc";
    FileBytes kept;
    {
        const FileBytes first = FileBytes::map(path);
        kept = first;
    }
    ASSERT_EQ(std::remove(path.c_str()), 0);
    EXPECT_EQ(bytesOf(kept), (std::vector<unsigned char>{'a', 'b', 'c'}));
    const FileBytes held = FileBytes::hold({'x', 'y'});
    EXPECT_EQ(bytesOf(held), (std::vector<unsigned char>{'x', 'y'}));
    EXPECT_TRUE(FileBytes::hold({}).empty());
}

TEST(FileBytes, TheSystemFontsMappedAreTheFilesRead) {
    const std::string liberation = "/usr/share/fonts/truetype/liberation2/LiberationSans-Regular.ttf";
    const std::string dejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    EXPECT_EQ(bytesOf(mappedSystemFontFile("LiberationSans-Regular.ttf")), readByStream(liberation));
    EXPECT_EQ(bytesOf(mappedSystemFontFile("DejaVuSans.ttf")), readByStream(dejaVu));
    EXPECT_EQ(systemFontFile("DejaVuSans.ttf"), readByStream(dejaVu));
    EXPECT_FALSE(mappedSystemFontFile("LiberationSans-Regular.ttf").empty());
    EXPECT_TRUE(mappedSystemFontFile("../dejavu/DejaVuSans.ttf").empty());
}

}  // namespace
