// SPDX-License-Identifier: GPL-3.0-or-later
// The drawing surface: raster size, lines, ellipses, arcs and the flood fill.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Surface.h"
#include "platform/toolkit/SurfaceRaster.h"

using platform::FillStyle;
using platform::PictureBox;
using platform::Rgb;
using platform::Surface;

namespace {

constexpr Rgb kBack{255, 255, 200};
constexpr Rgb kPurple{150, 0, 255};
constexpr Rgb kFill{10, 200, 30};

Surface surfaceOf(int w, int h) {
    Surface s;
    s.setBackColor(kBack);
    s.resizePixels(w, h);
    s.clear();
    return s;
}

}  // namespace

TEST(Surface, BoxSizeInTwipsGivesRasterInPixels) {
    PictureBox box("Caja");
    box.setBackColor(kBack);
    box.move(0, 0, 7000, 10000);
    EXPECT_EQ(box.surface().pixelWidth(), 467);  // 7000 / 15 = 466.7
    EXPECT_EQ(box.surface().pixelHeight(), 667);
    EXPECT_EQ(box.surface().pixel(100, 100), kBack);
}

TEST(Surface, GrowingKeepsTheDrawingAndPaintsNewAreaInBackground) {
    Surface s = surfaceOf(20, 20);
    s.setPoint(150, 150, kPurple);  // pixel 10, 10
    s.resizePixels(40, 30);
    EXPECT_EQ(s.pixel(10, 10), kPurple);
    EXPECT_EQ(s.pixel(35, 25), kBack);
}

TEST(Surface, ColourOutsideTheRasterIsBlack) {
    Surface s = surfaceOf(10, 10);
    EXPECT_EQ(s.pixel(-1, 0), (Rgb{0, 0, 0}));
    EXPECT_EQ(s.pixel(10, 5), (Rgb{0, 0, 0}));
}

TEST(Surface, LineIsAliasedAndKeepsItsColour) {
    Surface s = surfaceOf(50, 50);
    s.setDrawWidth(1);
    s.line(150, 300, 600, 300, kPurple);  // pixels 10..40 on row 20
    for (int x = 10; x < 40; ++x) EXPECT_EQ(s.pixel(x, 20), kPurple) << x;
    EXPECT_EQ(s.pixel(25, 19), kBack);
    EXPECT_EQ(s.pixel(25, 21), kBack);
}

TEST(Surface, ClosedEllipseIsFilledOnlyWithSolidFillStyle) {
    Surface s = surfaceOf(100, 100);
    s.setFillColor(kFill);
    s.setFillStyle(FillStyle::Transparent);
    s.ellipse(750, 750, 600, kPurple, 0.5f);
    EXPECT_EQ(s.pixel(50, 50), kBack);
    s.setFillStyle(FillStyle::Solid);
    s.ellipse(750, 750, 600, kPurple, 0.5f);
    EXPECT_EQ(s.pixel(50, 50), kFill);
    // Aspect below 1: the radius is horizontal (40 px), the vertical one 20 px.
    EXPECT_EQ(s.pixel(50, 50 - 20), kPurple);
    EXPECT_EQ(s.pixel(50 - 40, 50), kPurple);
    EXPECT_EQ(s.pixel(50, 50 - 25), kBack);
}

TEST(Surface, ArcFromPiToZeroRunsThroughTheBottom) {
    Surface s = surfaceOf(100, 100);
    s.arc(750, 750, 600, kPurple, 3.1415927, 0.0, 0.5f);
    EXPECT_EQ(s.pixel(50, 70), kPurple);  // bottom of the ellipse
    EXPECT_EQ(s.pixel(50, 30), kBack);    // top stays empty
    s.arc(750, 750, 600, kPurple, 0.0, 3.1415927, 0.5f);
    EXPECT_EQ(s.pixel(50, 30), kPurple);
}

TEST(Surface, FloodFillRepaintsTheConnectedAreaOfTheSeedColourOnly) {
    Surface s = surfaceOf(60, 60);
    s.setDrawWidth(1);
    // A closed square outline from pixel 10 to 40.
    s.line(150, 150, 600, 150, kPurple);
    s.line(600, 150, 600, 600, kPurple);
    s.line(600, 600, 150, 600, kPurple);
    s.line(150, 600, 150, 150, kPurple);
    s.setFillColor(kFill);
    s.floodFill(25, 25);
    EXPECT_EQ(s.pixel(25, 25), kFill);
    EXPECT_EQ(s.pixel(11, 39), kFill);
    EXPECT_EQ(s.pixel(10, 25), kPurple);  // the outline is not the seed colour
    EXPECT_EQ(s.pixel(5, 5), kBack);      // outside: untouched
    EXPECT_EQ(s.pixel(50, 50), kBack);
}

TEST(Surface, AspectOfOneOrMoreMakesTheRadiusVertical) {
    Surface s = surfaceOf(100, 100);
    s.ellipse(750, 750, 600, kPurple, 2.0f);  // vertical radius 40 px, horizontal 20 px
    EXPECT_EQ(s.pixel(50, 50 - 40), kPurple);
    EXPECT_EQ(s.pixel(50 - 20, 50), kPurple);
    EXPECT_EQ(s.pixel(50 - 25, 50), kBack);
}

TEST(Surface, ArcRunsCounterClockwiseOnTheScreen) {
    // From 0 (right) to a quarter turn (up): the upper right quarter only.
    Surface s = surfaceOf(100, 100);
    s.arc(750, 750, 600, kPurple, 0.0, 3.1415927 / 2, 1.0f);
    int upperRight = 0, elsewhere = 0;
    for (int y = 0; y < 100; ++y)
        for (int x = 0; x < 100; ++x)
            if (s.pixel(x, y) == kPurple) ++(x >= 50 && y <= 50 ? upperRight : elsewhere);
    EXPECT_GT(upperRight, 30);
    EXPECT_EQ(elsewhere, 0);
}

TEST(Surface, FloodFillDoesNotCrossAOnePixelDiagonal) {
    // The fill spreads to the four neighbours only, so a thin slanted outline
    // (the back halves of the bases) holds it.
    Surface s = surfaceOf(40, 40);
    s.setDrawWidth(1);
    s.line(0, 0, 39 * 15, 39 * 15, kPurple);
    s.setFillColor(kFill);
    s.floodFill(30, 5);
    EXPECT_EQ(s.pixel(30, 5), kFill);
    EXPECT_EQ(s.pixel(39, 0), kFill);
    EXPECT_EQ(s.pixel(5, 30), kBack);
    EXPECT_EQ(s.pixel(0, 39), kBack);
}

TEST(Surface, FloodFillOnAPixelOfTheFillColourChangesNothing) {
    Surface s = surfaceOf(30, 30);
    s.setFillColor(kBack);
    const platform::Raster before = platform::raster(s);
    s.floodFill(5, 5);
    s.floodFill(-3, 5);  // outside the raster
    EXPECT_EQ(platform::raster(s), before);
}

TEST(Surface, SettingABackColourClearsTheBox) {
    PictureBox box("Caja");
    box.move(0, 0, 300, 300);
    box.surface().setPoint(30, 30, kPurple);
    box.setBackColor(kBack);
    EXPECT_EQ(box.surface().pixel(2, 2), kBack);
}

// A surface nothing was drawn in since its clear is one colour throughout,
// and a binding may show it as that colour: the colour and size it reports
// are exactly those of the surface drawn again at the scale.
TEST(Surface, ABlankSurfaceIsItsColourAtTheScaledSize) {
    const struct {
        const char* what;
        std::function<void(Surface&)> draw;
        bool blank;
    } cases[] = {
        {"cleared", [](Surface&) {}, true},
        {"resized after the clear", [](Surface& s) { s.resizePixels(53, 31); }, true},
        {"a line", [](Surface& s) { s.line(1, 1, 10, 10, kPurple); }, false},
        {"resized in another colour",
         [](Surface& s) {
             s.setBackColor(kFill);
             s.resizePixels(60, 40);
         },
         false},
        {"drawn, then cleared in another colour",
         [](Surface& s) {
             s.line(1, 1, 10, 10, kPurple);
             s.setBackColor(kFill);
             s.clear();
             s.resizePixels(45, 45);
         },
         true},
    };
    for (const auto& c : cases) {
        for (const double scale : {1.0, 1.5, 2.75}) {
            Surface s = surfaceOf(40, 30);
            c.draw(s);
            const auto blank = platform::blankAt(s, scale);
            ASSERT_EQ(blank.has_value(), c.blank) << c.what << " at " << scale;
            if (!blank) continue;
            platform::ScaledSurface again;
            const platform::Raster& image = again.update(s, scale);
            EXPECT_EQ(blank->width, image.width()) << c.what << " at " << scale;
            EXPECT_EQ(blank->height, image.height()) << c.what << " at " << scale;
            EXPECT_EQ(image, platform::Raster(image.width(), image.height(), blank->colour)) << c.what;
        }
    }
}

// A raster let go of (a box nobody sees) is drawn again from the calls since
// the last clear to the very pixels it had, whatever the calls were; drawing
// on, reading or clearing it afterwards goes as if it had been kept.
TEST(Surface, ARasterLetGoOfComesBackTheSame) {
    const std::string picture = std::string(BRIVANTO_SOURCE_DIR "/Arxius_models/Recomana800.jpg");
    const struct {
        const char* what;
        std::function<void(Surface&)> draw;
    } cases[] = {
        {"nothing drawn", [](Surface&) {}},
        {"lines, ellipses, arcs and points",
         [](Surface& s) {
             s.setDrawWidth(3);
             s.line(15, 15, 500, 300, kPurple);
             s.setFillStyle(FillStyle::Solid);
             s.setFillColor(kFill);
             s.ellipse(300, 300, 200, kPurple, 0.5f);
             s.arc(200, 100, 90, kPurple, 0.3, 2.5);
             s.setPoint(45, 60, kFill);
         }},
        {"a flood fill inside an outline",
         [](Surface& s) {
             s.ellipse(300, 225, 150, kPurple);
             s.setFillColor(kFill);
             s.floodFill(20, 15);
         }},
        {"a picture, then a resize",
         [&picture](Surface& s) {
             ASSERT_TRUE(s.drawPicture(picture));
             s.setBackColor(kFill);
             s.resizePixels(300, 200);
         }},
        {"drawn, cleared in another colour, drawn again",
         [](Surface& s) {
             s.line(15, 15, 500, 300, kPurple);
             s.setBackColor(kFill);
             s.clear();
             s.line(30, 300, 300, 30, kPurple);
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Surface kept = surfaceOf(40, 30), letGo = surfaceOf(40, 30);
        c.draw(kept);
        c.draw(letGo);
        letGo.releaseRaster();
        EXPECT_EQ(letGo.pixelWidth(), kept.pixelWidth());
        EXPECT_EQ(letGo.pixelHeight(), kept.pixelHeight());
        EXPECT_EQ(letGo.pixel(3, 4), kept.pixel(3, 4));
        EXPECT_EQ(platform::raster(letGo), platform::raster(kept));
        // Let go of again, then drawn on and cleared without a read between.
        letGo.releaseRaster();
        for (Surface* s : {&kept, &letGo}) s->line(0, 0, 450, 450, kFill);
        EXPECT_EQ(platform::raster(letGo), platform::raster(kept));
        letGo.releaseRaster();
        for (Surface* s : {&kept, &letGo}) s->clear();
        EXPECT_EQ(platform::raster(letGo), platform::raster(kept));
    }
}
