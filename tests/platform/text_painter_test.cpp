// SPDX-License-Identifier: GPL-3.0-or-later
// Text drawn into the model's raster: glyphs inside their box in their colour,
// smooth edges, alignment, wrapped lines and the mnemonic's underline.
#include <gtest/gtest.h>

#include "platform/toolkit/TextLayout.h"
#include "platform/toolkit/TextPainter.h"

using namespace platform;

namespace {

const Font kFont{"MS Sans Serif", 12, true, false};
constexpr Rgb kWhite{255, 255, 255};
constexpr Rgb kInk{0, 0, 192};

struct Ink {
    int count = 0, full = 0, partial = 0;
    int left = 1 << 20, right = -1, top = 1 << 20, bottom = -1;
};

// Where the raster differs from white.
Ink inkOf(const Raster& r) {
    Ink ink;
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const Rgb p = r.pixel(x, y);
            if (p == kWhite) continue;
            ++ink.count;
            (p.r < 40 ? ink.full : ink.partial) += 1;
            ink.left = std::min(ink.left, x);
            ink.right = std::max(ink.right, x);
            ink.top = std::min(ink.top, y);
            ink.bottom = std::max(ink.bottom, y);
        }
    return ink;
}

}  // namespace

TEST(TextPainter, GlyphsLieInsideTheirBoxInTheirColourWithSmoothEdges) {
    Raster r(200, 60, kWhite);
    const PixelBox box{20, 10, 150, 30};
    drawText(r, kFont, "Evaporació", box, kInk, {});
    const Ink ink = inkOf(r);
    ASSERT_GT(ink.count, 100);
    EXPECT_GT(ink.full, 20) << "stems are drawn in (nearly) the text's colour";
    EXPECT_GT(ink.partial, 20) << "edges are blended";
    EXPECT_GE(ink.left, box.x);
    EXPECT_LE(ink.right, box.x + 1 + shapeLine(kFont, U"Evaporació").width64 / 64);
    EXPECT_GE(ink.top, box.y);
    // The cedilla ends above the descent.
    EXPECT_LE(ink.bottom, box.y + lineMetrics(kFont).height64() / 64);
    // Each partial pixel is a mix of white and the ink: blue stays full.
    for (int y = 0; y < r.height(); ++y)
        for (int x = 0; x < r.width(); ++x) {
            const Rgb p = r.pixel(x, y);
            EXPECT_EQ(p.r, p.g);
            EXPECT_GE(p.b, 192);
        }
}

TEST(TextPainter, AlignmentPlacesTheLineInItsBox) {
    struct Case {
        TextAlign align;
        int expectedLeft;  // where the ink starts, within a pixel or two
    };
    const int width = shapeLine(kFont, U"Sal").width64 / 64;
    const PixelBox box{10, 0, 180, 30};
    const Case cases[] = {
        {TextAlign::Left, 10}, {TextAlign::Right, 190 - width}, {TextAlign::Center, 10 + (180 - width) / 2}};
    for (const Case& c : cases) {
        Raster r(200, 30, kWhite);
        TextLook look;
        look.align = c.align;
        drawText(r, kFont, "Sal", box, kInk, look);
        EXPECT_NEAR(inkOf(r).left, c.expectedLeft, 2) << int(c.align);
    }
}

TEST(TextPainter, WrappedTextTakesALineForEachPartAndIsClippedToItsBox) {
    const LineMetrics m = lineMetrics(kFont);
    Raster one(120, 200, kWhite), wrapped(120, 200, kWhite);
    TextLook look;
    look.wrap = true;
    drawText(one, kFont, "Sal", {0, 0, 120, 200}, kInk, look);
    drawText(wrapped, kFont, "Sal comuna i sal del mar", {0, 0, 120, 200}, kInk, look);
    const int lines = int(wrapLines(kFont, U"Sal comuna i sal del mar", 120 * 64).size());
    ASSERT_GE(lines, 2);
    EXPECT_NEAR(inkOf(wrapped).bottom - inkOf(one).bottom, (lines - 1) * m.pitch64() / 64.0, 1.0);
    EXPECT_LE(inkOf(wrapped).right, 119);
    // A box smaller than the text keeps the text inside it.
    Raster clipped(120, 200, kWhite);
    drawText(clipped, kFont, "Sal comuna i aigua del mar", {0, 0, 50, 12}, kInk, look);
    EXPECT_LE(inkOf(clipped).right, 49);
    EXPECT_LE(inkOf(clipped).bottom, 11);
}

TEST(TextPainter, TheMnemonicIsUnderlinedAndItsMarkNotShown) {
    TextLook look;
    look.mnemonic = true;
    Raster marked(100, 30, kWhite), plain(100, 30, kWhite);
    drawText(marked, kFont, "&Arxiu", {0, 0, 100, 30}, kInk, look);
    drawText(plain, kFont, "Arxiu", {0, 0, 100, 30}, kInk, {});
    const Ink m = inkOf(marked), p = inkOf(plain);
    EXPECT_EQ(m.left, p.left);
    EXPECT_EQ(m.right, p.right) << "the & takes no room";
    EXPECT_GT(m.bottom, lineMetrics(kFont).ascent64 / 64) << "a line under the A";
    Raster doubled(100, 30, kWhite);
    drawText(doubled, kFont, "a&&b", {0, 0, 100, 30}, kInk, look);
    EXPECT_GT(inkOf(doubled).right, m.left);
}

TEST(TextPainter, OutsideTheRasterNothingIsWritten) {
    Raster r(10, 10, kWhite);
    drawText(r, kFont, "Evaporació", {-40, -5, 300, 300}, kInk, {});
    drawText(r, kFont, "Evaporació", {500, 500, 30, 30}, kInk, {});
    drawText(r, kFont, "", {0, 0, 10, 10}, kInk, {});
    SUCCEED();
}
