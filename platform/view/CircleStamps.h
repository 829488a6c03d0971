// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <unordered_map>

#include "platform/toolkit/Raster.h"
#include "platform/toolkit/Shape.h"

namespace platform::view {

// How a front end lays out the words of its stamps: the channels' order (the
// toolkit's 0xAARRGGBB, or a canvas's R, G, B, A in memory) and whether the
// colour is premultiplied by the alpha in the top byte.
struct StampFormat {
    bool canvasOrder = false;
    bool premultiplied = false;
};

// What a circle's stamp looks like: its colours as the toolkit's words.
struct CircleLook {
    uint32_t fill = 0, border = 0;
    bool hasBorder = false, opaque = false;
    bool operator==(const CircleLook&) const = default;
};
CircleLook circleLookOf(const Shape& s);

// A circle `diameter` device pixels wide, round and antialiased at the
// device's resolution: each edge pixel holds the part of the disc it covers,
// with a border as wide as a model pixel at `scale` (one device pixel at
// least). Outside the disc the stamp is transparent.
Raster circleStamp(int diameter, const CircleLook& look, double scale, StampFormat format);

// The stamps of one picture box's circles at one scale, made once each: a
// box of a few hundred particles has a handful of sizes and colours.
class CircleStamps {
public:
    explicit CircleStamps(StampFormat format = {}) : format_(format) {}
    // A new scale forgets the stamps of the old one.
    const Raster& of(const Shape& s, int diameter, double scale);

private:
    struct Key {
        int diameter;
        CircleLook look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return (std::size_t(k.diameter) * 1000003u) ^ (std::size_t(k.look.fill) * 7919u) ^
                   (std::size_t(k.look.border) << 1) ^ (k.look.hasBorder ? 1u : 0u) ^ (k.look.opaque ? 2u : 0u);
        }
    };
    StampFormat format_;
    double scale_ = 0;
    std::unordered_map<Key, Raster, KeyHash> stamps_;
};

}  // namespace platform::view
