// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <cstring>
#include <utility>
#include <vector>

#include "Rgb.h"

namespace platform {

// A 32-bit pixel buffer: one 0xFFRRGGBB word a pixel, rows top to bottom with
// no padding. The model's drawing, the pictures it loads and the pictures the
// runners write all live in one of these; a front end shows it as it is.
class Raster {
public:
    Raster() = default;
    Raster(int width, int height, Rgb background = Rgb{255, 255, 255})
        : width_(width < 0 ? 0 : width),
          height_(height < 0 ? 0 : height),
          pixels_(std::size_t(width_) * std::size_t(height_), background.argb()) {}

    int width() const { return width_; }
    int height() const { return height_; }
    bool empty() const { return pixels_.empty(); }
    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width_ && y < height_; }

    uint32_t* row(int y) { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    const uint32_t* row(int y) const { return pixels_.data() + std::size_t(y) * std::size_t(width_); }
    uint32_t* data() { return pixels_.data(); }
    const uint32_t* data() const { return pixels_.data(); }

    // Unchecked: the caller keeps (x, y) inside.
    uint32_t at(int x, int y) const { return row(y)[x]; }
    void set(int x, int y, uint32_t argb) { row(y)[x] = argb; }

    // Black outside the buffer, as a read of a screen outside its edge.
    Rgb pixel(int x, int y) const { return contains(x, y) ? Rgb::fromArgb(at(x, y)) : Rgb{}; }
    void setPixel(int x, int y, Rgb c) {
        if (contains(x, y)) set(x, y, c.argb());
    }

    void fill(Rgb c) { fillWords(pixels_.data(), pixels_.size(), c.argb()); }

    // `n` words of `value` from `p`: a short run written, then copied over
    // doubling lengths, which the library's copy does many words at a time.
    static void fillWords(uint32_t* p, std::size_t n, uint32_t value) {
        const std::size_t first = n < 64 ? n : 64;
        for (std::size_t i = 0; i < first; ++i) p[i] = value;
        for (std::size_t done = first; done < n;) {
            const std::size_t step = done < n - done ? done : n - done;
            std::memcpy(p + done, p, step * sizeof(uint32_t));
            done += step;
        }
    }

    // A new size; what was drawn stays at the top-left, new area is `background`.
    void resize(int width, int height, Rgb background) {
        Raster grown(width, height, background);
        const int w = width_ < grown.width_ ? width_ : grown.width_;
        const int h = height_ < grown.height_ ? height_ : grown.height_;
        for (int y = 0; y < h && w > 0; ++y) std::memcpy(grown.row(y), row(y), std::size_t(w) * sizeof(uint32_t));
        *this = std::move(grown);
    }

    bool operator==(const Raster&) const = default;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<uint32_t> pixels_;
};

}  // namespace platform
