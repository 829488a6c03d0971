// SPDX-License-Identifier: GPL-3.0-or-later
// The solid block: its lattice in the oblique view, its circles and its plate.
#include <algorithm>

#include <gtest/gtest.h>

#include "dissolution_support.h"
#include "simulator/processes/PrepareSolid.h"

using namespace testing_support;

namespace {

// Half a unit of the first decimal: the expected values compared with it are written rounded to
// tenths.
constexpr float kTenth = 0.05f;

TEST(SolidBlock, FourPerSideSitsOnItsPlateWhereTheWorkedExampleSays) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = p->world;
    // The figures below hold just for this scale, count and oblique offset, so a different setup
    // stops the test here instead of failing on each number.
    ASSERT_EQ(w.ScreenScale, 1);
    ASSERT_EQ(w.SolidCount, 64);
    ASSERT_NEAR(w.ObliqueDX, 600, 0.001f);
    ASSERT_NEAR(w.ObliqueDY, 900, 0.001f);
    vesmora::PrepareSolid(f, f.Solid);

    // Particles 0 and 63 are opposite corners of the block, three lattice steps of 60.8 apart on
    // each axis. That is 182.4, so x goes from 2000 to 2182.4 and z from 3000 to 3182.4, while y
    // drops from 1500 to 1317.6 because rows are stacked upwards.
    struct Expected {
        int k;
        float x, y, z, left, top, size;
    };
    for (const Expected& e : {Expected{0, 2000, 1500, 3000, 2457.3f, 814.0f, 59.1f},
                              Expected{63, 2182.4f, 1317.6f, 3182.4f, 2667.5f, 589.9f, 58.8f}}) {
        SCOPED_TRACE(e.k);
        EXPECT_NEAR(w.PosX[e.k], e.x, 0.01f);
        EXPECT_NEAR(w.PosY[e.k], e.y, 0.01f);
        EXPECT_NEAR(w.PosZ[e.k], e.z, 0.01f);
        EXPECT_NEAR(w.ScreenLeft[e.k], e.left, kTenth);
        EXPECT_NEAR(w.ScreenTop[e.k], e.top, kTenth);
        EXPECT_NEAR(w.DrawSize[e.k], e.size, kTenth);
        const platform::Shape& c = f.Cercle[e.k];
        EXPECT_TRUE(c.visible());
        // Compared exactly, since the circle must carry the very floats stored in the world.
        EXPECT_EQ(c.left(), w.ScreenLeft[e.k]);
        EXPECT_EQ(c.top(), w.ScreenTop[e.k]);
        EXPECT_EQ(c.width(), w.DrawSize[e.k]);
        EXPECT_EQ(c.height(), w.DrawSize[e.k]);
    }
    // Column, row and layer: x varies fastest, then y, then depth.
    EXPECT_NEAR(w.PosX[1] - w.PosX[0], 60.8f, 0.001f);
    // For four per side, index k is column + 4 x row + 16 x layer. The next row has the smaller y,
    // hence the swapped operands.
    EXPECT_NEAR(w.PosY[0] - w.PosY[4], 60.8f, 0.001f);
    EXPECT_NEAR(w.PosZ[16] - w.PosZ[0], 60.8f, 0.001f);

    const vesmora::PlateGeometry g = vesmora::PlateGeometryOf(f);
    EXPECT_FLOAT_EQ(g.Lx, 768);
    EXPECT_NEAR(g.Ix, 1974.4f, 0.001f);
    EXPECT_NEAR(g.Iy, 681.8f, kTenth);
    EXPECT_NEAR(g.Ax, 300, 0.001f);
    EXPECT_NEAR(g.Ay, 300, 0.001f);
}

TEST(SolidBlock, PreparationMakesCircles0To599BoundWithTheBlockShownAndTheSparesHidden) {
    for (int perSide : {4, 7}) {
        SCOPED_TRACE(perSide);
        auto p = simulatorWithBlock(perSide);
        vesmora::Separacio& f = p->main;
        const int n = p->world.SolidCount;
        // Leftovers of an earlier block must not survive a new preparation.
        vesmora::PrepareSolid(f, f.Solid);
        // Plants the mark of a released particle between two preparations. The second one must set
        // it back to -1, and must reuse the 600 circles instead of adding more.
        p->world.ParticleState[5] = 0;
        vesmora::PrepareSolid(f, f.Solid);
        EXPECT_EQ(f.Cercle.upperBound(), 599);
        EXPECT_EQ(f.Cercle.loadedCount(), 600);
        int shown = 0;
        for (int k = 0; k < 600; ++k) {
            ASSERT_TRUE(f.Cercle.exists(k)) << k;
            EXPECT_EQ(p->world.ParticleState[k], -1) << k;
            EXPECT_EQ(f.Cercle[k].visible(), k < n) << k;
            EXPECT_EQ(f.Cercle[k].fillColor(), (platform::Rgb{0, 160, 255}));
            EXPECT_EQ(f.Cercle[k].borderColor(), (platform::Rgb{0, 0, 255}));
            EXPECT_TRUE(f.Cercle[k].opaque());
            shown += f.Cercle[k].visible();
        }
        EXPECT_EQ(shown, n);
        // Circle n is the first spare. It has the plain diameter, whereas circles of the block are
        // drawn smaller the deeper they lie.
        EXPECT_EQ(f.Cercle[n].width(), p->world.Diameter);
    }
}

TEST(SolidBlock, CircleCreationFillsCircleZeroFirstAndCreatesNothingForZero) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    vesmora::CSolido solid;
    // A count of 0 neither loads a circle nor recolours circle 0, which exists from the start.
    solid.Crea_Boles(f.Cercle, f.world, 0, 64, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(f.Cercle.upperBound(), 0);
    EXPECT_NE(f.Cercle[0].fillColor(), (platform::Rgb{1, 2, 3}));
    // The existing circle 0 counts as the first of the three, so just 1 and 2 are loaded and the
    // upper bound is 2.
    solid.Crea_Boles(f.Cercle, f.world, 3, 50, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(f.Cercle.upperBound(), 2);
    EXPECT_EQ(f.Cercle[0].fillColor(), (platform::Rgb{1, 2, 3}));
    // A later call appends after the last circle: two more become 3 and 4. New circles stay hidden
    // until a block is laid out with them.
    solid.Crea_Boles(f.Cercle, f.world, 2, 50, 1, 2, 3, 4, 5, 6);
    EXPECT_EQ(f.Cercle.upperBound(), 4);
    for (int k = 1; k <= 4; ++k) EXPECT_FALSE(f.Cercle[k].visible());
}

TEST(SolidBlock, BlockCirclesGoBehindEveryOtherShapeFrontLayerInFrontOfTheBack) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    vesmora::PrepareSolid(f, f.Solid);
    const auto& z = f.Caja.zOrder();
    // Finds a shape by its address, so the result is its place in the drawing order, where a lower
    // place means further back.
    const auto pos = [&](const platform::Shape& s) { return std::find(z.begin(), z.end(), &s) - z.begin(); };
    // The block's 64 circles are the first 64 of the drawing order.
    for (int k = 0; k < 64; ++k) EXPECT_LT(pos(f.Cercle[k]), 64) << k;
    EXPECT_LT(pos(f.Cercle[63]), pos(f.Cercle[0]));  // back layer behind the front one
    EXPECT_LT(pos(f.Cercle[0]), pos(f.shpAgua1));

    // Laying the block out again changes nothing.
    std::vector<std::array<float, 4>> before;
    for (int k = 0; k < 64; ++k)
        before.push_back({f.Cercle[k].left(), f.Cercle[k].top(), f.Cercle[k].width(), f.Cercle[k].height()});
    // A copy, because z is a reference and could follow later changes to the drawing order.
    const auto order = z;
    // The layout must depend on its arguments alone. The comparison below is exact, so even a
    // rounding drift from one layout to the next would show.
    f.Solid->Vibracio_Boles(f.Cercle, f.world, p->world.Diameter, 0, 4, 4, 4);
    for (int k = 0; k < 64; ++k)
        EXPECT_EQ(before[k], (std::array<float, 4>{f.Cercle[k].left(), f.Cercle[k].top(), f.Cercle[k].width(),
                                                   f.Cercle[k].height()}));
    EXPECT_EQ(order, f.Caja.zOrder());
}

TEST(SolidBlock, ResetLeavesOnlyCircleZeroHidden) {
    auto p = simulatorWithBlock(7);
    vesmora::Separacio& f = p->main;
    const size_t shapesBefore = f.Caja.zOrder().size();
    vesmora::PrepareSolid(f, f.Solid);
    // Circle 0 is already among the shapes before the preparation, so 600 circles add 599.
    EXPECT_EQ(f.Caja.zOrder().size(), shapesBefore + 599);
    vesmora::ResetScene(f);
    // Reset unloads circles 1 to 599 and keeps circle 0, the one that creation fills first. A
    // reset that forgot some would let shapes pile up from block to block.
    EXPECT_EQ(f.Cercle.loadedCount(), 1);
    EXPECT_FALSE(f.Cercle[0].visible());
    EXPECT_EQ(f.Caja.zOrder().size(), shapesBefore);
}

}  // namespace
