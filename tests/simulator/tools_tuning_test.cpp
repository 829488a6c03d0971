// SPDX-License-Identifier: GPL-3.0-or-later
// The tools that resize the waiting block: particles per side from 4 to 7 and
// the diameter in one-per-cent steps, each rebuilding the block on its plate.
#include <gtest/gtest.h>

#include <QAction>
#include <QImage>
#include <QKeySequence>
#include <cmath>

#include "platform/toolkit/SurfaceRaster.h"
#include "platform/toolkit/Twips.h"

#include "dissolution_support.h"
#include "platform/qt/QtDesktop.h"
#include "simulator/processes/PrepareSolid.h"
#include "simulator/window/Tuning.h"

using namespace testing_support;

namespace {

constexpr platform::Rgb kNormalFill{0, 160, 255}, kMarkedFill{255, 0, 0};

// A simulator with salt chosen: the block waits on its plate and the tools
// menu is open.
std::unique_ptr<vesmora::Program> saltOnThePlate(int perSide = 4) {
    auto p = simulatorWithBlock(perSide);
    p->main.solidItem(1).click();
    return p;
}

// The block is the one PrepareSolid builds for the current count and diameter:
// 600 circles, the block's shown at its lattice places with their drawn sizes,
// the spare ones hidden, all bound and in the normal colours.
void expectFreshBlock(vesmora::Separacio& f) {
    const vesmora::World& w = f.world;
    const int n = w.ParticlesPerSide;
    ASSERT_EQ(w.SolidCount, n * n * n);
    ASSERT_EQ(f.Cercle.loadedCount(), vesmora::kCircleCount);
    const float pitch = w.Diameter * 1.9f / 2;
    for (int k = 0; k < vesmora::kCircleCount; ++k) {
        const platform::Shape& c = f.Cercle[k];
        EXPECT_EQ(c.fillColor(), kNormalFill) << k;
        EXPECT_EQ(w.ParticleState[k], -1) << k;
        if (k >= w.SolidCount) {
            EXPECT_FALSE(c.visible()) << k;
            continue;
        }
        EXPECT_TRUE(c.visible()) << k;
        EXPECT_FLOAT_EQ(c.left(), w.ScreenLeft[k]) << k;
        EXPECT_FLOAT_EQ(c.width(), w.DrawSize[k]) << k;
        EXPECT_FLOAT_EQ(w.PosX[k], f.BlockX + static_cast<float>(k % n) * pitch) << k;
        EXPECT_FLOAT_EQ(w.PosY[k], f.BlockYStart - static_cast<float>(k / n % n) * pitch) << k;
        EXPECT_FLOAT_EQ(w.PosZ[k], f.BlockZ + static_cast<float>(k / (n * n)) * pitch) << k;
    }
}

// Every particle of the block has a velocity of one of the ten levels in
// units of the current diameter (times 1 or, for the fallback direction, up to
// the square root of 2).
void expectVelocitiesForDiameter(const vesmora::World& w) {
    for (int k = 0; k < w.SolidCount; ++k) {
        const double speed =
            std::sqrt(double(w.VelX[k]) * w.VelX[k] + double(w.VelY[k]) * w.VelY[k] + double(w.VelZ[k]) * w.VelZ[k]);
        const double level = speed * 58 / w.Diameter;
        EXPECT_GE(level, 10 - 1e-3) << k;
        EXPECT_LE(level, 100 * std::sqrt(2.0) + 1e-3) << k;
    }
}

TEST(ParticleCount, AugmentarGrowsTheBlockToSevenAndStops) {
    auto p = saltOnThePlate(4);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = f.world;
    EXPECT_FALSE(f.EinesPsolidA.checked());
    EXPECT_FALSE(f.EinesPsolidD.checked());
    const int expected[] = {5, 6, 7};
    for (const int n : expected) {
        f.EinesPsolidA.click();
        EXPECT_EQ(w.ParticlesPerSide, n);
        EXPECT_EQ(w.SolidCountSetting, n * n * n);
        EXPECT_TRUE(f.EinesPsolidA.checked());
        EXPECT_FALSE(f.EinesPsolidD.checked());
        EXPECT_TRUE(f.EinesPsolidD.enabled());
        EXPECT_EQ(f.EinesPsolidA.enabled(), n < 7) << n;
        expectFreshBlock(f);
        expectVelocitiesForDiameter(w);
    }
    EXPECT_EQ(w.SolidCount, 343);
    // At 7 the item is disabled and a click through the menu does nothing.
    f.EinesPsolidA.click();
    EXPECT_EQ(w.ParticlesPerSide, 7);
}

TEST(ParticleCount, DisminuirAtFourOnlyDisablesItselfAndStillRebuilds) {
    auto p = saltOnThePlate(4);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = f.world;
    f.MarkMode = true;
    f.Caja.onMouseDown(platform::MouseButton::Left, w.ScreenLeft[0] + w.Diameter / 2, w.ScreenTop[0] + w.Diameter / 2);
    ASSERT_EQ(f.Cercle[0].fillColor(), kMarkedFill);

    f.EinesPsolidD.click();
    EXPECT_EQ(w.ParticlesPerSide, 4);
    EXPECT_EQ(w.SolidCount, 64);
    EXPECT_FALSE(f.EinesPsolidD.enabled());
    EXPECT_TRUE(f.EinesPsolidA.enabled());
    // No change took effect, so no check mark moves.
    EXPECT_FALSE(f.EinesPsolidA.checked());
    EXPECT_FALSE(f.EinesPsolidD.checked());
    // The block was built anew: the mark is gone.
    expectFreshBlock(f);
}

TEST(ParticleCount, DisminuirFromSevenStepsDownAndMovesTheCheckMark) {
    auto p = saltOnThePlate(7);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = f.world;
    f.EinesPsolidA.click();  // already 7: disables "Augmentar", count unchanged
    EXPECT_FALSE(f.EinesPsolidA.enabled());
    EXPECT_FALSE(f.EinesPsolidA.checked());
    const int expected[] = {6, 5, 4};
    for (const int n : expected) {
        f.EinesPsolidD.click();
        EXPECT_EQ(w.ParticlesPerSide, n);
        EXPECT_FALSE(f.EinesPsolidA.checked());
        EXPECT_TRUE(f.EinesPsolidD.checked());
        EXPECT_TRUE(f.EinesPsolidA.enabled());
        EXPECT_EQ(f.EinesPsolidD.enabled(), n > 4) << n;
        expectFreshBlock(f);
    }
}

struct DiameterCase {
    const char* name;
    bool up;
    int steps;   // presses that change the diameter
    float last;  // the diameter after them
};

TEST(DiameterTuning, StepsToTheLimitThenTheItemDisablesItself) {
    const DiameterCase cases[] = {
        {"Afinar (+)", true, 10, 70.695816f},
        {"Afinar (-)", false, 11, 57.301647f},
    };
    for (const DiameterCase& c : cases) {
        SCOPED_TRACE(c.name);
        auto p = saltOnThePlate(4);
        vesmora::Separacio& f = p->main;
        vesmora::World& w = f.world;
        platform::MenuItem& item = c.up ? f.EinesDiamAfAu : f.EinesDiamAfDi;
        platform::MenuItem& other = c.up ? f.EinesDiamAfDi : f.EinesDiamAfAu;
        float d = 64;
        for (int s = 0; s < c.steps; ++s) {
            item.click();
            d = static_cast<float>(d * (c.up ? 1.01 : 0.99));
            ASSERT_EQ(w.TunedDiameter, d) << s;
            EXPECT_EQ(w.Diameter, d);
            EXPECT_TRUE(item.enabled());
            EXPECT_TRUE(other.enabled());
        }
        EXPECT_EQ(w.TunedDiameter, c.last);
        expectFreshBlock(f);
        expectVelocitiesForDiameter(w);
        EXPECT_FLOAT_EQ(f.Cercle[0].width(), w.DrawSize[0]);

        // The press at the limit disables the item and changes nothing else,
        // but the block is rebuilt all the same.
        f.Cercle[5].setFillColor(kMarkedFill);
        item.click();
        EXPECT_FALSE(item.enabled());
        EXPECT_EQ(w.TunedDiameter, c.last);
        EXPECT_EQ(w.Diameter, c.last);
        expectFreshBlock(f);
        // Disabled now: the shortcut or the menu no longer reach it.
        item.click();
        EXPECT_EQ(w.TunedDiameter, c.last);
    }
}

TEST(DiameterTuning, OneStepUpAndOneDownIsNotTheDefault) {
    auto p = saltOnThePlate(4);
    vesmora::Separacio& f = p->main;
    f.EinesDiamAfAu.click();
    f.EinesDiamAfDi.click();
    EXPECT_EQ(f.world.TunedDiameter, 63.9936f);
    EXPECT_EQ(f.world.Diameter, 63.9936f);
}

// The block on its plate is drawn at the new size: the plate follows the
// diameter, and no trace of the larger plate is left on the redrawn scene.
TEST(DiameterTuning, TheSceneIsRedrawnBeforeTheNewPlate) {
    auto p = saltOnThePlate(4);
    vesmora::Separacio& f = p->main;
    for (int s = 0; s < 5; ++s) f.EinesDiamAfAu.click();
    const vesmora::PlateGeometry big = vesmora::PlateGeometryOf(f);
    for (int s = 0; s < 10; ++s) f.EinesDiamAfDi.click();
    const vesmora::PlateGeometry small = vesmora::PlateGeometryOf(f);
    ASSERT_LT(small.Lx, big.Lx);
    // Not a pixel of plate colour outside the small plate's parallelogram.
    const platform::Raster& image = platform::raster(f.Caja.surface());
    const int left = platform::twipsToPixels(small.Ix) - 2,
              right = platform::twipsToPixels(small.Ix + small.Lx + small.Ax) + 2;
    const int top = platform::twipsToPixels(small.Iy) - 2, bottom = platform::twipsToPixels(small.Iy + small.Ay) + 2;
    int inside = 0, outside = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const platform::Rgb c = image.pixel(x, y);
            if (c != platform::Rgb{255, 160, 160} && c != platform::Rgb{255, 200, 160}) continue;
            (x >= left && x <= right && y >= top && y <= bottom ? inside : outside) += 1;
        }
    EXPECT_GT(inside, 100);
    EXPECT_EQ(outside, 0);
}

// The diameter commands do nothing while the preparation menu is closed; the
// circles are not even hidden.
TEST(DiameterTuning, NothingWhenThePreparationMenuIsDisabled) {
    const bool up[] = {true, false};
    for (const bool u : up) {
        auto p = saltOnThePlate(4);
        vesmora::Separacio& f = p->main;
        f.mnuMD.setEnabled(false);
        u ? vesmora::EinesDiamAfAu_Click(f) : vesmora::EinesDiamAfDi_Click(f);
        EXPECT_EQ(f.world.TunedDiameter, 64);
        EXPECT_TRUE(f.Cercle[0].visible());
        EXPECT_TRUE(f.EinesDiamAfAu.enabled());
        EXPECT_TRUE(f.EinesDiamAfDi.enabled());
    }
}

// The tools menu is open only while the block waits on its plate.
TEST(Tuning, OnlyWhileTheBlockWaitsOnItsPlate) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    f.EinesPsolidA.click();
    f.EinesDiamAfAu.click();
    EXPECT_EQ(f.world.ParticlesPerSide, 4);
    EXPECT_EQ(f.world.TunedDiameter, 64);
    EXPECT_EQ(f.Cercle.loadedCount(), 1);

    f.solidItem(1).click();
    f.MesclaDSolid.click();
    tick(f, 3);
    const float blockY = f.BlockY;
    f.EinesPsolidA.click();
    f.EinesDiamAfDi.click();
    EXPECT_EQ(f.world.ParticlesPerSide, 4);
    EXPECT_EQ(f.world.TunedDiameter, 64);
    EXPECT_EQ(f.BlockY, blockY);
}

// The count and the diameter survive the reset and apply to the next solid.
TEST(Tuning, SurvivesTheResetAndAppliesToTheNextSolid) {
    auto p = saltOnThePlate(4);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = f.world;
    f.EinesPsolidA.click();
    f.EinesPsolidA.click();
    f.EinesDiamAfAu.click();
    f.AccionsInici.click();
    EXPECT_EQ(w.ParticlesPerSide, 6);
    EXPECT_EQ(w.SolidCount, 216);
    EXPECT_EQ(w.Diameter, 64.64f);
    EXPECT_EQ(f.Cercle.loadedCount(), 1);
    f.solidItem(3).click();
    expectFreshBlock(f);
    EXPECT_EQ(f.Cercle[0].width(), w.DrawSize[0]);
}

// A tuned block goes the whole way: 343 larger particles fall, land and all
// pass into solution, and every one of them moves.
TEST(Tuning, TheTunedBlockDissolvesCompletely) {
    auto p = saltOnThePlate(4);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = f.world;
    for (int s = 0; s < 3; ++s) f.EinesPsolidA.click();
    for (int s = 0; s < 4; ++s) f.EinesDiamAfAu.click();
    f.MesclaDSolid.click();
    ASSERT_LT(tickUntilReleased(f), 2000);
    EXPECT_EQ(f.DissolvedCount, 343);
    const auto before = w.PosX;
    tick(f);
    int moved = 0;
    for (int k = 0; k < 343; ++k) moved += w.PosX[k] != before[k];
    EXPECT_GT(moved, 300);
    for (int k = 0; k < 343; ++k) {
        EXPECT_GE(w.PosY[k], f.BeakerSurfaceY - 1) << k;
        EXPECT_LE(w.PosY[k] + w.Diameter, f.BeakerSurfaceY + w.LiquidHeight + 1) << k;
    }
}

// Ctrl+A and Ctrl+D through the shown window.
TEST(DiameterTuning, ShortcutsThroughTheShownWindow) {
    auto p = saltOnThePlate(4);
    vesmora::Separacio& f = p->main;
    platform::qt::Binding binding;
    platform::qt::WindowWidget& window = binding.bind(f);
    QAction* up = window.actionFor(f.EinesDiamAfAu);
    QAction* down = window.actionFor(f.EinesDiamAfDi);
    EXPECT_EQ(up->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(down->shortcut(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(up->text(), QString("Afinar (+)"));
    up->trigger();
    EXPECT_EQ(f.world.TunedDiameter, 64.64f);
    down->trigger();
    EXPECT_EQ(f.world.TunedDiameter, 63.9936f);
}

}  // namespace
