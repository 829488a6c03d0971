// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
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
// box of a few hundred particles has a handful of sizes and colours. Where
// the colours are drawn at random and the sizes follow the depth (the title
// window), new stamps keep coming, so the stamps kept stay within a budget of
// pixels: they live in two generations; a full recent one becomes the older
// one (the older one let go), and a stamp found in the older one is moved to
// the recent one. The stamps of one frame thus stay while older ones go.
class CircleStamps {
public:
    // Pixels kept at scale 1; the budget grows with the scale's square.
    static constexpr std::size_t kBudgetPixels = 256 * 1024;

    explicit CircleStamps(StampFormat format = {}, std::size_t budgetPixels = kBudgetPixels)
        : format_(format), budgetAtOne_(budgetPixels) {}
    // A new scale forgets the stamps of the old one. The stamp stays where it
    // is until the next call.
    const Raster& of(const Shape& s, int diameter, double scale);
    // What the kept stamps count for, in pixels (each with a little for its
    // bookkeeping).
    std::size_t keptPixels() const { return recentPixels_ + olderPixels_; }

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
    using Map = std::unordered_map<Key, Raster, KeyHash>;
    void forgetAll();
    void makeRoomFor(std::size_t pixels);

    StampFormat format_;
    std::size_t budgetAtOne_;
    std::size_t generationPixels_ = 0;  // half the budget at the current scale
    double scale_ = 0;
    Map recent_, older_;
    std::size_t recentPixels_ = 0, olderPixels_ = 0;
};

}  // namespace platform::view
