// SPDX-License-Identifier: GPL-3.0-or-later
#include "PngFile.h"

#include <cstdio>
#include <vector>

#include <stb/stb_image_write.h>

namespace platform {

namespace {

void appendBytes(void* context, void* data, int size) {
    auto* out = static_cast<std::vector<unsigned char>*>(context);
    const auto* bytes = static_cast<const unsigned char*>(data);
    out->insert(out->end(), bytes, bytes + size);
}

}  // namespace

bool writePng(const Raster& raster, const std::string& path) {
    if (raster.empty()) return false;
    const int w = raster.width(), h = raster.height();
    std::vector<unsigned char> rgb(std::size_t(w) * std::size_t(h) * 3);
    unsigned char* p = rgb.data();
    for (int y = 0; y < h; ++y) {
        const uint32_t* row = raster.row(y);
        for (int x = 0; x < w; ++x) {
            *p++ = static_cast<unsigned char>(row[x] >> 16);
            *p++ = static_cast<unsigned char>(row[x] >> 8);
            *p++ = static_cast<unsigned char>(row[x]);
        }
    }
    std::vector<unsigned char> png;
    if (!stbi_write_png_to_func(appendBytes, &png, w, h, 3, rgb.data(), w * 3) || png.empty()) return false;
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (!f) return false;
    const bool written = std::fwrite(png.data(), 1, png.size(), f) == png.size();
    if (std::fclose(f) == 0 && written) return true;
    std::remove(path.c_str());
    return false;
}

}  // namespace platform
