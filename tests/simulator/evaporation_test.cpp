// SPDX-License-Identifier: GPL-3.0-or-later
// Evaporation to dryness: the command, the level falling half a diameter a
// tick down to one diameter, and the dry state with the timer stopped.
#include <gtest/gtest.h>

#include "platform/toolkit/SurfaceRaster.h"

#include <algorithm>

#include "dissolution_support.h"

using namespace testing_support;

namespace {

constexpr int kSalt = 1, kSand = 5;
constexpr platform::Rgb kLiquid{225, 255, 200}, kLiquidShade{170, 255, 185}, kGlass{255, 255, 200};

int countColour(const platform::Surface& s, platform::Rgb c) {
    const platform::Raster& image = platform::raster(s);
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == c;
    return n;
}

class Evaporation : public ::testing::Test {
protected:
    // Solid `kind` released into the water of the reference screen, then "Evaporacio".
    vesmora::Separacio& evaporating(int kind, uint32_t seed = 8) {
        p = simulatorWithBlock(4, seed);
        vesmora::Separacio& f = p->main;
        f.solidItem(kind).click();
        f.MesclaDSolid.click();
        tickUntilReleased(f);
        EXPECT_TRUE(f.SEvaporacio.reachable());
        f.SEvaporacio.click();
        return f;
    }
    // Ticks while the timer runs, at most `limit`; the number that ran.
    int tickUntilDry(vesmora::Separacio& f, int limit = 1000) {
        int n = 0;
        while (f.tmrRellotge.enabled() && n < limit) {
            tick(f);
            ++n;
        }
        return n;
    }
    vesmora::World& w() { return p->world; }
    std::unique_ptr<vesmora::Program> p;
};

TEST_F(Evaporation, CommandStartsItAndClosesTheMenus) {
    vesmora::Separacio& f = evaporating(kSalt);
    EXPECT_TRUE(f.EvaporationOn);
    EXPECT_EQ(f.TargetLiquidHeight, w().Diameter);
    EXPECT_FALSE(f.mnuMD.enabled());
    EXPECT_FALSE(f.mnuSeparacio.enabled());
    EXPECT_EQ(f.lblMescla.caption(), "Evaporació");
    EXPECT_EQ(f.lblPropietats.caption(), f.TextEvaporation);
    EXPECT_TRUE(f.AccionsAgitar.enabled());  // stirring stays possible
}

// At scale 1 with the 64-twip diameter: 3800 down to 56 twips in 117 ticks,
// the 118th paints the rest as glass and stops the timer.
TEST_F(Evaporation, LevelFallsHalfADiameterATickDownToOneDiameter) {
    vesmora::Separacio& f = evaporating(kSalt);
    ASSERT_EQ(w().ScreenScale, 1);
    ASSERT_EQ(w().Diameter, 64);
    ASSERT_EQ(w().LiquidHeight, 3800);
    for (int t = 1; t <= 117; ++t) {
        tick(f);
        ASSERT_EQ(w().LiquidHeight, 3800 - 32 * t) << t;
        ASSERT_EQ(w().LiquidHeight, f.BeakerHeight - f.EmptyHeight) << t;
        ASSERT_EQ(f.BeakerSurfaceY, f.BeakerTop + f.EmptyHeight + w().ObliqueDY) << t;
        ASSERT_TRUE(f.tmrRellotge.enabled()) << t;
        ASSERT_EQ(f.LiquidColor, kLiquid) << t;
        ASSERT_FALSE(f.mnuSeparacio.enabled()) << t;
    }
    EXPECT_EQ(w().LiquidHeight, 56);
    tick(f);
    EXPECT_EQ(w().LiquidHeight, 56);
    EXPECT_FALSE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.LiquidColor, kGlass);
    EXPECT_EQ(f.LiquidShadeColor, kGlass);
    EXPECT_TRUE(f.EvaporationOn);
    // The scene shows no liquid any more.
    EXPECT_EQ(countColour(f.Caja.surface(), kLiquid), 0);
    EXPECT_EQ(countColour(f.Caja.surface(), kLiquidShade), 0);
}

// The dissolved particles keep moving and are pressed under the falling
// surface; at the end they lie in the bottom layer.
TEST_F(Evaporation, DissolvedParticlesEndOnTheFloor) {
    vesmora::Separacio& f = evaporating(kSalt);
    const float D = w().Diameter;
    int moving = 0;
    while (f.tmrRellotge.enabled()) {
        // The wall step of a tick holds the particles in the liquid that the
        // tick before left; once it is thinner than a particle, on the floor.
        const float surface = f.BeakerSurfaceY, floorY = surface + w().LiquidHeight - D;
        const auto x = w().PosX;
        tick(f);
        for (int i = 0; i < w().SolidCount; ++i) {
            moving += w().PosX[i] != x[i];
            ASSERT_GE(w().PosY[i], std::min(surface, floorY)) << i;
            ASSERT_LE(w().PosY[i], std::max(surface, floorY)) << i;
        }
    }
    EXPECT_GT(moving, 100 * w().SolidCount);
    const float bottomLayer = f.BeakerSurfaceY + w().LiquidHeight - D;
    EXPECT_EQ(bottomLayer, f.BeakerTop + f.BeakerHeight + w().ObliqueDY - D);
    for (int i = 0; i < w().SolidCount; ++i) {
        EXPECT_EQ(w().ParticleState[i], 0);
        EXPECT_EQ(w().PosY[i], bottomLayer) << i;
    }
    // Dry: nothing moves, the timer stays off.
    const auto y = w().PosY;
    tick(f, 10);
    EXPECT_EQ(w().PosY, y);
}

// Sand does not dissolve: its particles stay put, the level still falls.
TEST_F(Evaporation, UndissolvedSolidStaysWhereItIs) {
    vesmora::Separacio& f = evaporating(kSand);
    ASSERT_EQ(f.DissolvedCount, 0);
    const auto x = w().PosX, y = w().PosY, z = w().PosZ;
    EXPECT_EQ(tickUntilDry(f), 118);
    EXPECT_EQ(w().PosX, x);
    EXPECT_EQ(w().PosY, y);
    EXPECT_EQ(w().PosZ, z);
    EXPECT_EQ(w().LiquidHeight, 56);
}

// The target reached at the first tick: glass and the timer stopped at once.
TEST_F(Evaporation, ShallowLiquidDriesInTheFirstTick) {
    for (const float height : {64.0f, 40.0f}) {
        vesmora::Separacio& f = evaporating(kSand);
        f.EmptyHeight = f.BeakerHeight - height;
        w().LiquidHeight = height;
        tick(f);
        EXPECT_EQ(w().LiquidHeight, height);
        EXPECT_FALSE(f.tmrRellotge.enabled()) << height;
        EXPECT_EQ(f.LiquidColor, kGlass);
    }
}

// After the dry state, "Congelar imatge" finds the timer stopped and runs it:
// one tick moves, and the dry state returns.
TEST_F(Evaporation, UnfreezingTheDryStateRunsExactlyOneTick) {
    vesmora::Separacio& f = evaporating(kSalt);
    tickUntilDry(f);
    f.AccionsCongelar.click();
    EXPECT_TRUE(f.tmrRellotge.enabled());
    EXPECT_EQ(f.AccionsCongelar.caption(), "Congelar Imatge");
    const auto x = w().PosX;
    tick(f);
    EXPECT_NE(w().PosX, x);
    EXPECT_FALSE(f.tmrRellotge.enabled());
    const auto x2 = w().PosX;
    tick(f, 3);
    EXPECT_EQ(w().PosX, x2);
}

// A stir during evaporation throws the particles into the liquid of that moment.
TEST_F(Evaporation, AgitationUsesTheCurrentLevel) {
    vesmora::Separacio& f = evaporating(kSand);
    tick(f, 80);
    ASSERT_EQ(w().LiquidHeight, 3800 - 80 * 32);
    f.AccionsAgitar.click();
    tick(f);
    for (int i = 0; i < w().SolidCount; ++i) {
        // Thrown after this tick's level change, placed under the surface before it.
        const float top = f.BeakerSurfaceY - w().Diameter / 2;
        EXPECT_GE(w().PosY[i], top) << i;
        EXPECT_LT(w().PosY[i], top + w().LiquidHeight) << i;
    }
}

TEST_F(Evaporation, ResetEndsTheDryState) {
    vesmora::Separacio& f = evaporating(kSalt);
    tickUntilDry(f);
    f.AccionsInici.click();
    EXPECT_TRUE(f.tmrRellotge.enabled());
    EXPECT_FALSE(f.EvaporationOn);
    EXPECT_EQ(w().LiquidHeight, 3800);
    EXPECT_EQ(f.EmptyHeight, 2200);
    EXPECT_EQ(f.LiquidColor, kLiquid);
    EXPECT_EQ(f.LiquidShadeColor, kLiquidShade);
    EXPECT_GT(countColour(f.Caja.surface(), kLiquid), 10000);
}

}  // namespace
