// SPDX-License-Identifier: GPL-3.0-or-later
// The antialiased circle stamps every front end draws its particles with.
#include <gtest/gtest.h>

#include "platform/toolkit/PictureBox.h"
#include "platform/view/CircleStamps.h"

using namespace platform;
using view::CircleLook;
using view::StampFormat;

namespace {

uint32_t alphaOf(uint32_t w) { return w >> 24; }

const CircleLook kBlueWithRedBorder{Rgb{0, 0, 200}.argb(), Rgb{200, 0, 0}.argb(), true, true};

}  // namespace

// The middle is the fill, the corners of the square are (nearly) empty, the
// stamp is the same turned a quarter or mirrored, and the edge is blended.
TEST(CircleStamps, RoundAndSymmetricAtEverySize) {
    for (int d : {3, 4, 5, 8, 13, 40}) {
        SCOPED_TRACE(d);
        const Raster r = view::circleStamp(d, kBlueWithRedBorder, 1.0, {});
        // A border a pixel wide leaves the fill alone in the middle from 5 pixels on.
        if (d >= 5) {
            EXPECT_EQ(r.at(d / 2, d / 2), 0xFF0000C8u);
        }
        EXPECT_LT(alphaOf(r.at(0, 0)), d == 3 ? 160u : 128u);
        int blended = 0;
        for (int y = 0; y < d; ++y)
            for (int x = 0; x < d; ++x) {
                EXPECT_EQ(r.at(x, y), r.at(d - 1 - x, y));
                EXPECT_EQ(r.at(x, y), r.at(y, x));
                blended += alphaOf(r.at(x, y)) > 0 && alphaOf(r.at(x, y)) < 255;
            }
        EXPECT_GT(blended, 0);
    }
}

// The same coverage whatever the format: only the words' layout differs.
TEST(CircleStamps, FormatsHoldTheSameCircle) {
    const int d = 9;
    const Raster plain = view::circleStamp(d, kBlueWithRedBorder, 2.0, {});
    const Raster canvas = view::circleStamp(d, kBlueWithRedBorder, 2.0, StampFormat{true, false});
    const Raster pre = view::circleStamp(d, kBlueWithRedBorder, 2.0, StampFormat{false, true});
    for (int y = 0; y < d; ++y)
        for (int x = 0; x < d; ++x) {
            const uint32_t w = plain.at(x, y), a = alphaOf(w);
            EXPECT_EQ(canvas.at(x, y), (w & 0xFF00FF00u) | ((w & 0xFFu) << 16) | ((w >> 16) & 0xFFu));
            EXPECT_EQ(alphaOf(pre.at(x, y)), a);
            for (int shift : {16, 8, 0})
                EXPECT_EQ((pre.at(x, y) >> shift) & 255u, (((w >> shift) & 255u) * a + 127) / 255) << x << "," << y;
        }
}

TEST(CircleStamps, LookTable) {
    struct Row {
        bool hasBorder, opaque;
        uint32_t middleAlpha, middleColour;  // at the centre (the colour where it shows)
        uint32_t rimColour;                  // a pixel of the rim, alpha aside
    };
    const Row rows[] = {
        {true, true, 255, 0x0000C8u, 0xC80000u},
        {false, true, 255, 0x0000C8u, 0x0000C8u},
        {true, false, 0, 0, 0xC80000u},  // a ring: the middle shows what lies behind
        {false, false, 0, 0, 0},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(testing::Message() << "border " << r.hasBorder << ", opaque " << r.opaque);
        const CircleLook look{Rgb{0, 0, 200}.argb(), Rgb{200, 0, 0}.argb(), r.hasBorder, r.opaque};
        const Raster s = view::circleStamp(12, look, 1.0, {});
        EXPECT_EQ(alphaOf(s.at(6, 6)), r.middleAlpha);
        if (r.middleAlpha) {
            EXPECT_EQ(s.at(6, 6) & 0xFFFFFFu, r.middleColour);
        }
        EXPECT_EQ(s.at(6, 0) & 0xFFFFFFu, r.rimColour);
    }
}

TEST(CircleStamps, CacheKeepsOneStampPerSizeAndLookAtAScale) {
    PictureBox box("Caja");
    Shape& a = box.addShape("A", ShapeType::Circle);
    Shape& b = box.addShape("B", ShapeType::Circle);
    view::CircleStamps stamps;
    const Raster* first = &stamps.of(a, 10, 2.0);
    EXPECT_EQ(&stamps.of(b, 10, 2.0), first);  // the same look
    EXPECT_NE(&stamps.of(a, 11, 2.0), first);
    b.setFillColor({1, 2, 3});
    EXPECT_NE(stamps.of(b, 10, 2.0).at(5, 5), first->at(5, 5));
    EXPECT_EQ(stamps.of(a, 10, 3.0).width(), 10);  // a new scale makes them again
}

// Ever new colours and sizes (the title window's random shades at every
// depth) keep the stamps within their budget; the stamps in use stay.
TEST(CircleStamps, KeptStampsStayWithinTheBudget) {
    PictureBox box("Caja");
    Shape& a = box.addShape("A", ShapeType::Circle);
    Shape& kept = box.addShape("Kept", ShapeType::Circle);
    kept.setFillColor({9, 9, 9});
    constexpr std::size_t kBudget = 20000;
    struct Case {
        double scale;
        int diameter;
    };
    for (const Case c : {Case{1.0, 10}, Case{1.0, 31}, Case{2.5, 40}}) {
        SCOPED_TRACE(c.diameter);
        view::CircleStamps stamps({}, kBudget);
        const Raster* inUse = &stamps.of(kept, c.diameter, c.scale);
        const std::size_t budget = std::size_t(kBudget * std::max(1.0, c.scale * c.scale));
        for (int shade = 0; shade < 300; ++shade) {
            a.setFillColor({0, 0, uint8_t(shade % 256)});
            stamps.of(a, c.diameter + shade / 256, c.scale);
            EXPECT_LE(stamps.keptPixels(), budget);
            // Drawn once a frame, the stamp in use is never made again.
            EXPECT_EQ(&stamps.of(kept, c.diameter, c.scale), inUse);
        }
    }
}

// A stamp pushed out of the budget is made again just as it was.
TEST(CircleStamps, AStampMadeAgainIsTheSame) {
    PictureBox box("Caja");
    Shape& a = box.addShape("A", ShapeType::Circle);
    view::CircleStamps stamps({}, 1000);
    a.setFillColor({10, 20, 30});
    const Raster first = stamps.of(a, 20, 1.0);
    for (int shade = 0; shade < 20; ++shade) {
        a.setFillColor({0, 0, uint8_t(shade)});
        stamps.of(a, 20, 1.0);
    }
    a.setFillColor({10, 20, 30});
    EXPECT_EQ(stamps.of(a, 20, 1.0), first);
}
