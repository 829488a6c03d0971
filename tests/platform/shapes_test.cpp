// SPDX-License-Identifier: GPL-3.0-or-later
// Circle shapes as an indexed family, their z-order and how they are painted.
#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cmath>
#include <iomanip>
#include <vector>

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/ShapeArray.h"
#include "platform/toolkit/ShapePainter.h"
#include "platform/toolkit/Twips.h"

using namespace platform;

TEST(ShapeArray, ElementZeroAlwaysExistsAndLoadedElementsCopyItsLookHidden) {
    PictureBox box("Caja");
    ShapeArray circles(box, "Cercle", ShapeType::Circle);
    circles[0].move(960, 4680, 255, 255);
    circles[0].setFillColor({0, 0, 255});
    Shape& c5 = circles.load(5);
    EXPECT_FALSE(c5.visible());
    EXPECT_EQ(c5.fillColor(), (Rgb{0, 0, 255}));
    EXPECT_EQ(c5.width(), 255);
    EXPECT_TRUE(circles.exists(5));
    EXPECT_FALSE(circles.exists(3));
    EXPECT_THROW(circles[3], std::out_of_range);
    circles.unload(0);  // element 0 cannot go
    EXPECT_TRUE(circles.exists(0));
    circles.unloadAllButFirst();
    EXPECT_EQ(circles.loadedCount(), 1);
    EXPECT_EQ(box.zOrder().size(), 1u);
}

TEST(ShapeArray, LoadingAgainKeepsTheElementAndUnloadingFreesIt) {
    PictureBox box("Caja");
    ShapeArray circles(box, "Cercle", ShapeType::Circle);
    Shape& a = circles.load(1);
    a.move(10, 20);
    EXPECT_EQ(&circles.load(1), &a);
    circles.unload(1);
    EXPECT_FALSE(circles.exists(1));
    EXPECT_EQ(circles.upperBound(), 0);
}

TEST(Shapes, ZOrderDecidesWhichCircleIsSeen) {
    PictureBox box("Caja");
    box.setBackColor({255, 255, 255});
    box.move(0, 0, 600, 600);
    ShapeArray circles(box, "Cercle", ShapeType::Circle);
    for (int i = 1; i <= 2; ++i) {
        Shape& c = circles.load(i);
        c.move(0, 0, 600, 600);
        c.show();
    }
    circles[1].setFillColor({255, 0, 0});
    circles[1].setBorderColor({255, 0, 0});
    circles[2].setFillColor({0, 255, 0});
    circles[2].setBorderColor({0, 255, 0});
    auto centre = [&box] {
        Raster img;
        paintPictureBox(box, img);
        return img.pixel(20, 20);
    };
    EXPECT_EQ(centre(), (Rgb{0, 255, 0}));  // loaded last, on top
    circles[1].bringToFront();
    EXPECT_EQ(centre(), (Rgb{255, 0, 0}));
    circles[1].sendToBack();
    EXPECT_EQ(centre(), (Rgb{0, 255, 0}));
    circles[2].hide();
    EXPECT_EQ(centre(), (Rgb{255, 0, 0}));
}

TEST(Shapes, ShapesAreNotDrawnIntoTheRaster) {
    PictureBox box("Caja");
    box.setBackColor({255, 255, 255});
    box.move(0, 0, 600, 600);
    Shape& r = box.addShape("shpAgua1", ShapeType::Rectangle);
    r.move(0, 0, 300, 300);
    r.setFillColor({128, 255, 128});
    EXPECT_EQ(box.surface().pixel(5, 5), (Rgb{255, 255, 255}));
}

namespace {

// Whether the boxes to paint again cover every pixel of `b`.
bool covered(const PictureBox& box, const PixelBox& b) {
    QRegion r;
    for (const PixelBox& d : box.dirtyBoxes()) r += QRect(d.x, d.y, d.w, d.h);
    return (QRegion(b.x, b.y, b.w, b.h) - r).isEmpty();
}

}  // namespace

// A shape moved several times between two repaints: the places to paint
// again cover where it was shown and where it is, at any fraction of a pixel,
// and are never much larger.
TEST(Shapes, ThePlacesToPaintAgainCoverTheOldAndTheNewPlace) {
    const struct {
        float x0, y0, x1, y1, size;
    } moves[] = {
        {960, 4680, 1000, 4700, 255},         // a small step
        {7.5f, 7.5f, 22.49f, 37.51f, 22.5f},  // halves of a pixel, rounding either way
        {-112.5f, -7.4f, -7.6f, 3.7f, 240},   // partly outside the box
        {100, 100, 90000, 60000, 255},        // a jump across the box: a box each
    };
    for (const auto& m : moves) {
        PictureBox box("Caja");
        Shape& s = box.addShape("c", ShapeType::Circle);
        s.move(m.x0, m.y0, m.size, m.size);
        const PixelBox was = PictureBox::pixelBoxOf(s);
        box.repainted();
        s.move((m.x0 + m.x1) / 2, (m.y0 + m.y1) / 2);  // a place never painted
        s.move(m.x1, m.y1);
        EXPECT_TRUE(box.needsRepaint());
        EXPECT_TRUE(covered(box, was)) << m.x1;
        EXPECT_TRUE(covered(box, PictureBox::pixelBoxOf(s))) << m.x1;
        long area = 0;
        for (const PixelBox& d : box.dirtyBoxes()) area += long(d.w) * d.h;
        const long exact = 2L * was.w * was.h;
        EXPECT_LE(area, 2 * exact + 8 * (was.w + 2)) << m.x1;
        box.repainted();
        EXPECT_TRUE(box.dirtyBoxes().empty());
        EXPECT_FALSE(box.needsRepaint());
    }
}

// A shape removed while its move waits to be painted leaves its places to
// paint again and nothing that points at it.
TEST(Shapes, ARemovedShapeLeavesItsPlacesToPaintAgain) {
    PictureBox box("Caja");
    ShapeArray circles(box, "Cercle", ShapeType::Circle);
    Shape& c = circles.load(1);
    c.show();
    c.move(150, 150, 150, 150);
    box.repainted();
    c.move(600, 600);
    const PixelBox at = PictureBox::pixelBoxOf(c);
    circles.unload(1);
    EXPECT_TRUE(covered(box, at));
    EXPECT_TRUE(covered(box, {10, 10, 10, 10}));
    box.repainted();
    circles.load(1).show();
    EXPECT_TRUE(box.needsRepaint());
}

// Places are rounded to pixels half away from zero, exactly as std::lround
// rounds them: ties, negatives, the largest values and a sweep of fractions.
TEST(Shapes, PixelsAreRoundedAsTheLibraryRoundsThem) {
    std::vector<double> values = {0.0,
                                  -0.0,
                                  0.5,
                                  -0.5,
                                  1.5,
                                  -1.5,
                                  2.5,
                                  0.49999999999999994,
                                  -0.49999999999999994,
                                  4503599627370495.5,
                                  -4503599627370495.5,
                                  1e15 + 0.5,
                                  3.9e18,
                                  -3.9e18,
                                  5e18,
                                  -5e18};
    for (int k = -20000; k <= 20000; ++k) values.push_back(k / 15.0f), values.push_back(k * 0.37 + 0.5);
    for (double v : values) EXPECT_EQ(roundHalfAway(v), std::lround(v)) << std::setprecision(17) << v;
    for (float t : {7.5f, -7.5f, 22.5f, 1e6f, -1e6f})
        EXPECT_EQ(twipsToPixels(t), static_cast<int>(std::lround(static_cast<double>(t) / 15.0f))) << t;
}
