// SPDX-License-Identifier: GPL-3.0-or-later
#include "CircleStamps.h"

#include <algorithm>
#include <cmath>

namespace platform::view {

namespace {

// The part of the pixel (x, y) inside a disc `d` pixels wide whose box
// starts at `inset`, from a grid of samples across the pixel.
double coverage(int x, int y, double d, double inset) {
    constexpr int kSamples = 8;
    if (d <= 0) return 0;
    const double c = inset + d / 2, r2 = d * d / 4;
    int in = 0;
    for (int j = 0; j < kSamples; ++j) {
        const double dy = y + (j + 0.5) / kSamples - c;
        for (int i = 0; i < kSamples; ++i) {
            const double dx = x + (i + 0.5) / kSamples - c;
            if (dx * dx + dy * dy <= r2) ++in;
        }
    }
    return double(in) / (kSamples * kSamples);
}

// The mix of two colour words, `t` of the second.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double v = ((a >> shift) & 255) * (1 - t) + ((b >> shift) & 255) * t;
        out |= uint32_t(std::lround(v)) << shift;
    }
    return out;
}

// A colour word with the alpha `a` (0 to 1) in its top byte, its channels
// multiplied by it when the format asks.
uint32_t withAlpha(uint32_t word, double a, bool premultiplied) {
    const uint32_t alpha = uint32_t(std::lround(std::clamp(a, 0.0, 1.0) * 255));
    if (!premultiplied) return (word & 0x00FFFFFFu) | (alpha << 24);
    uint32_t out = alpha << 24;
    for (int shift : {16, 8, 0}) out |= ((((word >> shift) & 255) * alpha + 127) / 255) << shift;
    return out;
}

// The toolkit's word in the format's channel order, alpha left out.
uint32_t ordered(uint32_t argb, StampFormat format) {
    if (!format.canvasOrder) return argb & 0x00FFFFFFu;
    return ((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu);
}

}  // namespace

CircleLook circleLookOf(const Shape& s) {
    return {s.fillColor().argb(), s.borderColor().argb(), s.hasBorder(), s.opaque()};
}

Raster circleStamp(int diameter, const CircleLook& look, double scale, StampFormat format) {
    Raster r(diameter, diameter, Rgb{0, 0, 0});
    const uint32_t border = ordered(look.border, format), fill = ordered(look.fill, format);
    const double inset = look.hasBorder ? std::max(1.0, scale) : 0;
    const double inner = diameter - 2 * inset;
    for (int y = 0; y < diameter; ++y) {
        uint32_t* row = r.row(y);
        for (int x = 0; x < diameter; ++x) {
            const double whole = coverage(x, y, diameter, 0);
            const double in = inset > 0 ? coverage(x, y, inner, inset) : whole;
            const double ring = std::max(0.0, whole - in);
            if (!look.opaque)
                row[x] = look.hasBorder ? withAlpha(border, ring, format.premultiplied) : 0u;
            else if (!look.hasBorder)
                row[x] = withAlpha(fill, whole, format.premultiplied);
            else
                row[x] = withAlpha(whole > 0 ? mix(border, fill, in / whole) : fill, whole, format.premultiplied);
        }
    }
    return r;
}

namespace {

// What a stamp counts for: its pixels and, in pixels, its entry's bookkeeping.
std::size_t stampCost(int diameter) { return std::size_t(diameter) * std::size_t(diameter) + 32; }

}  // namespace

void CircleStamps::forgetAll() {
    recent_.clear();
    older_.clear();
    recentPixels_ = olderPixels_ = 0;
}

// The recent generation, full, becomes the older one.
void CircleStamps::makeRoomFor(std::size_t pixels) {
    if (recentPixels_ + pixels <= generationPixels_ || recent_.empty()) return;
    older_ = std::move(recent_);
    olderPixels_ = recentPixels_;
    recent_ = Map{};
    recentPixels_ = 0;
}

const Raster& CircleStamps::of(const Shape& s, int diameter, double scale) {
    if (scale != scale_) {
        scale_ = scale;
        generationPixels_ = static_cast<std::size_t>(double(budgetAtOne_) * std::max(1.0, scale * scale) / 2);
        forgetAll();
    }
    const Key key{diameter, circleLookOf(s)};
    if (auto it = recent_.find(key); it != recent_.end()) return it->second;
    const std::size_t cost = stampCost(diameter);
    if (auto it = older_.find(key); it != older_.end()) {
        // Moved whole: the stamp keeps its place in memory.
        auto node = older_.extract(it);
        olderPixels_ -= cost;
        makeRoomFor(cost);
        recentPixels_ += cost;
        return recent_.insert(std::move(node)).position->second;
    }
    makeRoomFor(cost);
    recentPixels_ += cost;
    return recent_.emplace(key, circleStamp(diameter, key.look, scale, format_)).first->second;
}

}  // namespace platform::view
