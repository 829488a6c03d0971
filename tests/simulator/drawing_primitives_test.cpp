// SPDX-License-Identifier: GPL-3.0-or-later
// The oblique drawing primitives on a real raster: the plate of CBase and the
// cylinder of CCilindro, the pen and fill state they leave, and the flood fill
// staying inside the outlines they draw.
#include <gtest/gtest.h>

#include <QImage>

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "platform/toolkit/Twips.h"
#include "simulator/drawing/CBase.h"
#include "simulator/drawing/CCilindro.h"
#include "support/rgb_print.h"

using platform::FillStyle;
using platform::PenStyle;
using platform::PictureBox;
using platform::Rgb;
using platform::twipsToPixels;
using vesmora::CBase;
using vesmora::CCilindro;

namespace {

constexpr Rgb kBack{255, 255, 200};
constexpr Rgb kPurple{150, 0, 255};

// Six colours that differ from each other and from the background.
struct Colours {
    Rgb c1{200, 0, 0}, c2{0, 0, 200}, c3{0, 120, 0}, c4{250, 150, 0}, c5{0, 200, 200}, c6{120, 60, 20};
};

struct Cylinder {
    float Lx = 3000, Ly = 2400, Ix = 600, Iy = 1500, pr = 0.225f;
    int16_t Lext = 2, Lint = 1;
    float Control_Linea = 0;
    Colours c;

    float centreX() const { return Ix + Lx / 2; }
    float verticalRadius() const { return pr * Lx / 2; }

    void draw(PictureBox& box) const {
        CCilindro().Cilindro(box, Lx, Ly, Ix, Iy, pr, Lext, Lint, Control_Linea,  //
                             c.c1.r, c.c1.g, c.c1.b, c.c2.r, c.c2.g, c.c2.b, c.c3.r, c.c3.g, c.c3.b, c.c4.r, c.c4.g,
                             c.c4.b, c.c5.r, c.c5.g, c.c5.b, c.c6.r, c.c6.g, c.c6.b);
    }
};

struct Plate {
    float Lx = 2400, Ix = 450, Iy = 900, Ax = 600, Ay = 450;

    void draw(PictureBox& box, Rgb edge, Rgb inside) const {
        CBase().Dibujo_Base(box, Lx, Ix, Iy, Ax, Ay, edge.r, edge.g, edge.b, inside.r, inside.g, inside.b);
    }
};

// A box of 6000 x 6000 twips (400 x 400 pixels) in the scene's glass colour.
class Primitives : public ::testing::Test {
protected:
    void SetUp() override {
        box.setBackColor(kBack);
        box.move(0, 0, 6000, 6000);
        box.surface().clear();
    }

    Rgb at(float x, float y) const { return box.surface().point(x, y); }
    const platform::Raster& image() const { return platform::raster(box.surface()); }

    // Pixels of the raster outside the rectangle (twips) that are not background.
    int foreignPixelsOutside(float left, float top, float right, float bottom) const {
        const int x0 = twipsToPixels(left), y0 = twipsToPixels(top);
        const int x1 = twipsToPixels(right), y1 = twipsToPixels(bottom);
        int n = 0;
        for (int y = 0; y < image().height(); ++y)
            for (int x = 0; x < image().width(); ++x)
                if ((x < x0 || x > x1 || y < y0 || y > y1) && !(box.surface().pixel(x, y) == kBack)) ++n;
        return n;
    }

    PictureBox box{"Caja"};
};

TEST_F(Primitives, CylinderPaintsEachAreaInItsColourAndNothingOutside) {
    Cylinder cyl;
    box.surface().setFillColor({1, 2, 3});  // left by an earlier drawing; the rim takes it, then gets repainted
    cyl.draw(box);
    const float cx = cyl.centreX(), ry = cyl.verticalRadius(), baseY = cyl.Iy + cyl.Ly;

    EXPECT_EQ(at(cx, cyl.Iy - ry), cyl.c.c1) << "back of the rim";
    EXPECT_EQ(at(cx, cyl.Iy + ry), cyl.c.c1) << "front of the rim";
    EXPECT_EQ(at(cx, cyl.Iy), cyl.c.c4) << "inside the rim";
    EXPECT_EQ(at(cx, cyl.Iy + 0.8f * ry), cyl.c.c4) << "inside the rim, front";
    EXPECT_EQ(at(cx, baseY + ry), cyl.c.c2) << "front of the base";
    EXPECT_EQ(at(cx, baseY - ry), cyl.c.c2) << "back of the base";
    EXPECT_EQ(at(cx, baseY), cyl.c.c5) << "inside the base";
    EXPECT_EQ(at(cyl.Ix, cyl.Iy + cyl.Ly / 2), cyl.c.c3) << "left side";
    EXPECT_EQ(at(cyl.Ix + cyl.Lx, cyl.Iy + cyl.Ly / 2), cyl.c.c3) << "right side";
    for (float share : {0.02f, 0.5f, 0.98f})
        EXPECT_EQ(at(cyl.Ix + share * cyl.Lx, cyl.Iy + cyl.Ly / 2), cyl.c.c6) << "body at " << share;
    EXPECT_EQ(at(cyl.Ix - 60, cyl.Iy + cyl.Ly / 2), kBack);
    EXPECT_EQ(at(cyl.Ix + cyl.Lx + 60, cyl.Iy + cyl.Ly / 2), kBack);

    // The five fills never leave the outline: beyond its bounds (a pixel and
    // a pen width of margin) the raster is untouched.
    EXPECT_EQ(foreignPixelsOutside(cyl.Ix - 45, cyl.Iy - ry - 45, cyl.Ix + cyl.Lx + 45, baseY + ry + 45), 0);
}

TEST_F(Primitives, BaseAndRimSeedsLandInsideTheirEllipsesAtEveryHeight) {
    // The smallest vessel of the scene (the beaker on the smallest screen),
    // whose seeds lie less than two pixels inside the outline: at every
    // sub-pixel height the base's inside and the rim's inside get their own
    // colours and the outlines keep theirs.
    for (float step = 0; step <= 30; ++step) {
        SetUp();
        Cylinder cyl;
        cyl.Lx = 3187.5f;
        cyl.Iy = 1500 + step / 2;
        cyl.Ly = 2400 + step;
        cyl.draw(box);
        const float cx = cyl.centreX(), ry = cyl.verticalRadius(), baseY = cyl.Iy + cyl.Ly;
        EXPECT_EQ(at(cx, baseY + 0.75f * ry), cyl.c.c5) << "base inside, step " << step;
        EXPECT_EQ(at(cx, baseY + ry), cyl.c.c2) << "base front, step " << step;
        EXPECT_EQ(at(cx, cyl.Iy - 0.75f * ry), cyl.c.c4) << "rim inside, step " << step;
        EXPECT_EQ(at(cx, cyl.Iy - ry), cyl.c.c1) << "rim back, step " << step;
    }
}

TEST_F(Primitives, CylinderLeavesPenWidthLextAndFillColourSix) {
    Cylinder cyl;
    cyl.Lext = 3;
    box.surface().setFillStyle(FillStyle::Transparent);
    cyl.draw(box);
    EXPECT_EQ(box.surface().drawWidth(), 3);
    EXPECT_EQ(box.surface().fillColor(), cyl.c.c6);
    EXPECT_EQ(box.surface().fillStyle(), FillStyle::Solid);
}

TEST_F(Primitives, SideLinesStartAtControlLineShareAboveTheRim) {
    // The lines start at (1 - Control_Linea) x Iy: with 0.1 they reach a tenth
    // of Iy above the rim's centre line, with 0 they start on it.
    struct Case {
        float controlLine;
        bool reachesAbove;
    };
    for (const Case k : {Case{0.0f, false}, Case{0.1f, true}}) {
        SetUp();
        Cylinder cyl;
        cyl.Iy = 3000;
        cyl.Control_Linea = k.controlLine;
        cyl.draw(box);
        const float wellAbove = cyl.Iy - 0.07f * cyl.Iy;  // 210 twips above the rim's centre line
        const Rgb expected = k.reachesAbove ? cyl.c.c3 : kBack;
        EXPECT_EQ(at(cyl.Ix, wellAbove), expected) << "left, Control_Linea " << k.controlLine;
        EXPECT_EQ(at(cyl.Ix + cyl.Lx, wellAbove), expected) << "right, Control_Linea " << k.controlLine;
        EXPECT_EQ(at(cyl.Ix, cyl.Iy - 0.13f * cyl.Iy), kBack) << "above the start, Control_Linea " << k.controlLine;
    }
}

TEST_F(Primitives, FlatCylinderEndsWithItsInsideInColourSix) {
    Cylinder cyl;
    cyl.Ly = 0;
    cyl.draw(box);
    const float cx = cyl.centreX(), ry = cyl.verticalRadius();
    for (float dx : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}) EXPECT_EQ(at(cx + dx * cyl.Lx / 2, cyl.Iy), cyl.c.c6) << dx;

    // The front half of the outline is the base's (colour 2, full width); the
    // back half shows the base's thin arc over the rim's wider one.
    const int column = twipsToPixels(cx);
    int frontBase = 0, frontRim = 0, backBase = 0, backRim = 0;
    for (int y = twipsToPixels(cyl.Iy - ry) - 3; y <= twipsToPixels(cyl.Iy + ry) + 3; ++y) {
        const Rgb p = box.surface().pixel(column, y);
        const bool front = y > twipsToPixels(cyl.Iy);
        if (p == cyl.c.c2) ++(front ? frontBase : backBase);
        if (p == cyl.c.c1) ++(front ? frontRim : backRim);
    }
    EXPECT_EQ(frontBase, 2);
    EXPECT_EQ(frontRim, 0);
    EXPECT_EQ(backBase, 1);
    EXPECT_EQ(backRim, 1);
}

TEST_F(Primitives, DiscThinnerThanAPixelShowsAsOneFlatEllipse) {
    // The filter disc: height of 10 twips, colours 4, 5 and 6 white.
    constexpr Rgb kWhite{255, 255, 255};
    Cylinder cyl;
    cyl.Ly = 10;
    cyl.Control_Linea = 0.1f;
    cyl.c.c4 = cyl.c.c5 = cyl.c.c6 = kWhite;
    cyl.draw(box);
    const float cx = cyl.centreX(), ry = cyl.verticalRadius();
    for (float dx : {-0.8f, 0.0f, 0.8f}) EXPECT_EQ(at(cx + dx * cyl.Lx / 2, cyl.Iy + 5), kWhite) << dx;
    EXPECT_EQ(at(cx, cyl.Iy - 0.7f * ry), kWhite);
    EXPECT_EQ(at(cx, cyl.Iy + 0.7f * ry), kWhite);
    EXPECT_EQ(at(cx, cyl.Iy + ry + 60), kBack);
}

TEST_F(Primitives, PlateIsOutlinedAndPaintedAndLeavesPenTwoAndFillColourTwo) {
    const Plate plate;
    const Rgb inside{200, 100, 0};
    box.surface().setDrawWidth(5);
    box.surface().setDrawStyle(PenStyle::Dot);
    plate.draw(box, kPurple, inside);
    EXPECT_EQ(at(plate.Ix + (plate.Lx + plate.Ax) / 2, plate.Iy + plate.Ay / 2), inside) << "centre";
    EXPECT_EQ(at(plate.Ix + plate.Lx / 2, plate.Iy + plate.Ay), kPurple) << "front edge";
    EXPECT_EQ(at(plate.Ix + plate.Ax + plate.Lx / 2, plate.Iy), kPurple) << "back edge";
    EXPECT_EQ(at(plate.Ix + 30, plate.Iy + 30), kBack) << "left of the left edge";
    EXPECT_EQ(foreignPixelsOutside(plate.Ix - 30, plate.Iy - 30, plate.Ix + plate.Ax + plate.Lx + 30,
                                   plate.Iy + plate.Ay + 30),
              0);
    EXPECT_EQ(box.surface().drawWidth(), 2);
    EXPECT_EQ(box.surface().drawStyle(), PenStyle::Solid);
    EXPECT_EQ(box.surface().fillColor(), inside);
    EXPECT_EQ(box.surface().fillStyle(), FillStyle::Solid);
}

TEST_F(Primitives, PlateDrawnAgainInBackgroundColoursLeavesTheBackground) {
    const platform::Raster before = image();
    const Plate plate;
    plate.draw(box, kPurple, {200, 100, 0});
    ASSERT_NE(image(), before);
    plate.draw(box, kBack, kBack);
    EXPECT_EQ(image(), before);
}

TEST_F(Primitives, SeedOnThePaintColourChangesNothing) {
    Cylinder cyl;
    cyl.draw(box);
    const platform::Raster drawn = image();
    platform::Surface& s = box.surface();
    s.setFillColor(cyl.c.c6);
    s.floodFill(twipsToPixels(cyl.centreX()), twipsToPixels(cyl.Iy + cyl.Ly / 2));
    EXPECT_EQ(image(), drawn);
}

TEST_F(Primitives, RepaintingTheBodyStaysInsideTheOutline) {
    Cylinder cyl;
    cyl.draw(box);
    platform::Surface& s = box.surface();
    const Rgb other{9, 9, 9};
    s.setFillColor(other);
    s.floodFill(twipsToPixels(cyl.centreX()), twipsToPixels(cyl.Iy + cyl.Ly / 2));
    EXPECT_EQ(at(cyl.centreX(), cyl.Iy + cyl.Ly / 2), other);
    EXPECT_EQ(at(cyl.centreX(), cyl.Iy), cyl.c.c4) << "the rim's inside is a separate area";
    EXPECT_EQ(at(cyl.centreX(), cyl.Iy + cyl.Ly), cyl.c.c5) << "the base's inside is a separate area";
    const float ry = cyl.verticalRadius();
    EXPECT_EQ(foreignPixelsOutside(cyl.Ix - 45, cyl.Iy - ry - 45, cyl.Ix + cyl.Lx + 45, cyl.Iy + cyl.Ly + ry + 45), 0);
}

}  // namespace
