// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdint>
#include <vector>

#include <stb/stb_image.h>

namespace platform {

namespace {

// No picture larger than this is decoded (a quarter of a gigabyte of pixels).
constexpr std::size_t kMaxDecodedBytes = std::size_t(256) << 20;
constexpr off_t kMaxFileBytes = off_t(256) << 20;

// The whole of a regular file; false for anything else. The file is opened
// without waiting, so a pipe with no writer does not block, and its kind is
// checked on what was opened.
bool readRegularFile(const std::string& path, std::vector<unsigned char>& bytes) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return false;
    struct stat st {};
    bool ok = ::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0 && st.st_size <= kMaxFileBytes;
    if (ok) {
        bytes.resize(static_cast<std::size_t>(st.st_size));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + done, bytes.size() - done);
            if (n <= 0) break;
            done += static_cast<std::size_t>(n);
        }
        bytes.resize(done);
        ok = done > 0;
    }
    ::close(fd);
    return ok;
}

}  // namespace

bool readPictureFile(const std::string& path, std::vector<unsigned char>& out) {
    std::vector<unsigned char> bytes;
    if (path.empty() || !readRegularFile(path, bytes)) return false;
    out = std::move(bytes);
    return true;
}

bool decodePicture(const std::vector<unsigned char>& bytes, Raster& out) {
    int w = 0, h = 0, channels = 0;
    const int len = static_cast<int>(bytes.size());
    if (len <= 0 || !stbi_info_from_memory(bytes.data(), len, &w, &h, &channels)) return false;
    if (w <= 0 || h <= 0 || std::size_t(w) * std::size_t(h) * 4 > kMaxDecodedBytes) return false;
    unsigned char* rgba = stbi_load_from_memory(bytes.data(), len, &w, &h, &channels, 4);
    if (!rgba) return false;
    Raster picture(w, h);
    const unsigned char* p = rgba;
    for (int y = 0; y < h; ++y) {
        uint32_t* row = picture.row(y);
        for (int x = 0; x < w; ++x, p += 4)
            row[x] = (uint32_t(p[3]) << 24) | (uint32_t(p[0]) << 16) | (uint32_t(p[1]) << 8) | uint32_t(p[2]);
    }
    stbi_image_free(rgba);
    out = std::move(picture);
    return true;
}

bool loadPicture(const std::string& path, Raster& out) {
    std::vector<unsigned char> bytes;
    return readPictureFile(path, bytes) && decodePicture(bytes, out);
}

}  // namespace platform
