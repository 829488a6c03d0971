// SPDX-License-Identifier: GPL-3.0-or-later
// Agitation of the mixture for five seconds of the clock, and the settling of
// the bound particles after it.
#include <gtest/gtest.h>

#include "platform/toolkit/SurfaceRaster.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "dissolution_support.h"
#include "platform/system/Clock.h"
#include "simulator/processes/FallRelease.h"

using namespace testing_support;

namespace {

constexpr int kSalt = 1, kMarble = 2, kGypsum = 4;

int countColour(const platform::Surface& s, platform::Rgb c) {
    const platform::Raster& image = platform::raster(s);
    const platform::Rgb wanted = c;
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixel(x, y) == wanted;
    return n;
}

class Agitation : public ::testing::Test {
protected:
    void SetUp() override {
        clock.now = 1000;
        platform::setClock(&clock);
    }
    void TearDown() override { platform::setClock(nullptr); }

    // A simulator with solid `kind` landed and its release ended.
    vesmora::Separacio& released(int kind, uint32_t seed = 5) {
        p = simulatorWithBlock(4, seed);
        vesmora::Separacio& f = p->main;
        f.solidItem(kind).click();
        f.MesclaDSolid.click();
        tickUntilReleased(f);
        return f;
    }
    vesmora::World& w() { return p->world; }

    // Ticks with the clock `step` seconds on after each, until the agitation ends.
    int agitateToTheEnd(vesmora::Separacio& f, double step = 0.5) {
        int n = 0;
        while (f.MixState == 1 && n < 1000) {
            tick(f);
            clock.advance(step);
            ++n;
        }
        return n;
    }

    platform::FakeClock clock;
    std::unique_ptr<vesmora::Program> p;
};

TEST_F(Agitation, CommandStartsItAndDisablesTheTwoButtons) {
    vesmora::Separacio& f = released(kMarble);
    ASSERT_TRUE(f.AccionsAgitar.enabled());
    f.cmdCristal.setEnabled(true);
    f.cmdEmbut.setEnabled(true);
    f.AgitationStart = 77;
    f.AccionsAgitar.click();
    EXPECT_EQ(f.MixState, 1);
    EXPECT_EQ(f.AgitationStart, 0);
    EXPECT_FALSE(f.cmdCristal.enabled());
    EXPECT_FALSE(f.cmdEmbut.enabled());
    tick(f);
    EXPECT_EQ(f.AgitationStart, 1000);  // the clock at the first agitation tick
}

// Every tick throws each particle to a place inside the cylinder of liquid;
// velocities, states and drawn sizes stay.
TEST_F(Agitation, ParticlesLandInsideTheLiquidWithTheirCirclesThere) {
    vesmora::Separacio& f = released(kGypsum);
    const auto vx = w().VelX, vy = w().VelY, vz = w().VelZ;
    const auto states = w().ParticleState;
    const auto sizes = w().DrawSize;
    const float D = w().Diameter, R = f.BeakerRadius;
    f.AccionsAgitar.click();
    std::vector<float> radii;
    for (int t = 0; t < 10; ++t) {
        // Only the agitation may move bound particles: compare them with the last tick.
        const auto y0 = w().PosY;
        tick(f);
        for (int i = 0; i < w().SolidCount; ++i) {
            const double cx = w().PosX[i] + D / 2 - (f.BeakerLeft + R), cz = w().PosZ[i] + D / 2 - R;
            const double r = std::sqrt(cx * cx + cz * cz);
            if (w().ParticleState[i] == -1) {
                radii.push_back(static_cast<float>(r / (R - D / 2)));
                const float depth = w().PosY[i] - f.BeakerSurfaceY;
                EXPECT_EQ(depth, std::floor(depth)) << i;
                EXPECT_GE(depth, 0) << i;
                EXPECT_LT(depth, w().LiquidHeight - D - 1) << i;
                EXPECT_NE(w().PosY[i], y0[i]) << "not thrown about: " << i;
            }
            EXPECT_LE(r, R - D / 2 + 0.01) << i;
            EXPECT_EQ(f.Cercle[i].left(), w().ScreenLeft[i]) << i;
            EXPECT_EQ(f.Cercle[i].top(), w().ScreenTop[i]) << i;
        }
    }
    // (Dissolved particles exchange velocities and resize as they move.)
    EXPECT_EQ(w().ParticleState, states);
    for (int i = 0; i < w().SolidCount; ++i) {
        if (states[i] != -1) continue;
        EXPECT_EQ(w().DrawSize[i], sizes[i]) << i;
        EXPECT_EQ(w().VelX[i], vx[i]) << i;
        EXPECT_EQ(w().VelY[i], vy[i]) << i;
        EXPECT_EQ(w().VelZ[i], vz[i]) << i;
    }
    // A radius drawn uniformly crowds the particles towards the axis: its
    // median is half the largest, where a uniform spread over the disc has 0.71.
    std::sort(radii.begin(), radii.end());
    ASSERT_GT(radii.size(), 400u);
    EXPECT_NEAR(radii[radii.size() / 2], 0.5, 0.08);
}

// The screen place is the projection with the diameter in the divisor, the
// circle's size is not changed.
TEST_F(Agitation, CircleIsPlacedByTheProjectionWithTheDiameterAsDivisor) {
    vesmora::Separacio& f = released(kMarble);
    f.AccionsAgitar.click();
    tick(f);
    for (int i = 0; i < w().SolidCount; ++i) {
        const double d = w().PosZ[i] / (w().SceneDepth - w().Diameter);
        EXPECT_NEAR(w().ScreenLeft[i], w().PosX[i] + d * w().ObliqueDX, 0.01) << i;
        EXPECT_NEAR(w().ScreenTop[i], w().PosY[i] - d * w().ObliqueDY, 0.01) << i;
        EXPECT_EQ(f.Cercle[i].width(), w().DrawSize[i]);
    }
}

// The blue of the liquid alternates 150 / 200 each tick, in the beaker drawn on
// the scene too, and is 200 again when the five seconds are over.
TEST_F(Agitation, LiquidShimmersAndIsCalmAgainAfterFiveSeconds) {
    vesmora::Separacio& f = released(kMarble);
    const platform::Rgb calm{225, 255, 200}, shimmer{225, 255, 150};
    f.AccionsAgitar.click();
    for (int t = 1; t <= 6; ++t) {
        tick(f);
        const platform::Rgb expected = t % 2 ? shimmer : calm;
        EXPECT_EQ(f.LiquidColor, expected) << t;
        EXPECT_GT(countColour(f.Caja.surface(), expected), 5000) << t;
        EXPECT_EQ(countColour(f.Caja.surface(), t % 2 ? calm : shimmer), 0) << t;
    }
    // The clock, not the ticks, ends it: more than 5 s after the first tick.
    clock.advance(5);
    tick(f);
    EXPECT_EQ(f.MixState, 1);
    clock.advance(0.01);
    tick(f);
    EXPECT_EQ(f.MixState, 2);
    EXPECT_EQ(f.LiquidColor, calm);
    EXPECT_EQ(countColour(f.Caja.surface(), shimmer), 0);
}

// The first tick reads the clock; the first tick more than 5 s later ends it.
TEST_F(Agitation, LastsFiveSecondsOfTheClockWhateverTheTicks) {
    const struct {
        double secondsPerTick;
        int ticks;
    } cases[] = {{1, 7}, {0.5, 12}, {0.02, 252}, {6, 2}, {5.5, 2}};
    for (const auto& c : cases) {
        vesmora::Separacio& f = released(kMarble);
        f.AccionsAgitar.click();
        EXPECT_EQ(agitateToTheEnd(f, c.secondsPerTick), c.ticks) << c.secondsPerTick;
        EXPECT_EQ(f.MixState, 2);
    }
}

TEST_F(Agitation, EndEnablesTheFunnelButtonOnlyWithTheApparatus) {
    for (const bool apparatus : {false, true}) {
        vesmora::Separacio& f = released(kMarble);
        f.FiltrationSetup = apparatus;
        f.AccionsAgitar.click();
        tick(f);
        EXPECT_FALSE(f.cmdCristal.enabled());
        EXPECT_FALSE(f.cmdEmbut.enabled());
        agitateToTheEnd(f);
        EXPECT_TRUE(f.cmdCristal.enabled()) << apparatus;
        EXPECT_EQ(f.cmdEmbut.enabled(), apparatus);
    }
}

// An insoluble solid: all thrown into the liquid, then all sink half a
// diameter a tick back to the floor, scattered instead of in a cube.
TEST_F(Agitation, InsolubleSolidSettlesBackOnTheFloorScattered) {
    vesmora::Separacio& f = released(kMarble);
    const float D = w().Diameter, floorY = vesmora::FloorLimit(f);
    f.AccionsAgitar.click();
    agitateToTheEnd(f);
    ASSERT_EQ(f.MixState, 2);
    int settlingTicks = 0;
    while (f.MixState == 2 && settlingTicks < 1000) {
        const auto y = w().PosY;
        tick(f);
        ++settlingTicks;
        for (int i = 0; i < w().SolidCount; ++i) {
            const bool above = floorY > y[i];
            EXPECT_EQ(w().PosY[i], above ? y[i] + D / 2 : y[i]) << i;
            EXPECT_EQ(f.Cercle[i].top(), w().ScreenTop[i]) << i;
        }
    }
    EXPECT_EQ(f.MixState, 0);
    EXPECT_GT(settlingTicks, 10);
    std::vector<float> xs;
    for (int i = 0; i < w().SolidCount; ++i) {
        EXPECT_GE(w().PosY[i], floorY) << i;
        EXPECT_LT(w().PosY[i], floorY + D / 2) << i;
        xs.push_back(w().PosX[i]);
    }
    std::sort(xs.begin(), xs.end());
    EXPECT_GT(xs.back() - xs.front(), 10 * D);  // a cube of 4 is 4 diameters wide
    // Settled: further ticks move nothing.
    const auto y = w().PosY;
    tick(f, 5);
    EXPECT_EQ(w().PosY, y);
}

// Step 4 runs before step 5: the tick that ends the agitation does not settle.
TEST_F(Agitation, SettlingStartsTheTickAfterTheAgitationEnds) {
    vesmora::Separacio& f = released(kMarble);
    f.AccionsAgitar.click();
    tick(f);
    clock.advance(6);
    tick(f);  // ends the agitation and throws the particles a last time
    ASSERT_EQ(f.MixState, 2);
    const auto thrown = w().PosY;
    const float floorY = vesmora::FloorLimit(f);
    tick(f);
    int sank = 0;
    for (int i = 0; i < w().SolidCount; ++i)
        if (floorY > thrown[i]) {
            EXPECT_EQ(w().PosY[i], thrown[i] + w().Diameter / 2);
            ++sank;
        }
    EXPECT_GT(sank, 0);
}

// A fully dissolved solid has nothing bound: the first settling tick ends it.
TEST_F(Agitation, DissolvedSolidHasNothingToSettle) {
    vesmora::Separacio& f = released(kSalt);
    ASSERT_EQ(f.DissolvedCount, w().SolidCount);
    f.AccionsAgitar.click();
    // Each agitation tick throws every particle after it moved: a whole number
    // of twips under the surface, inside the liquid.
    for (int t = 0; t < 5; ++t) {
        tick(f);
        for (int i = 0; i < w().SolidCount; ++i) {
            const float depth = w().PosY[i] - f.BeakerSurfaceY;
            EXPECT_EQ(depth, std::floor(depth)) << i;
            EXPECT_GE(depth, 0) << i;
            EXPECT_LT(depth, w().LiquidHeight - w().Diameter - 1) << i;
        }
    }
    agitateToTheEnd(f);
    ASSERT_EQ(f.MixState, 2);
    tick(f);
    EXPECT_EQ(f.MixState, 0);
}

TEST_F(Agitation, ParticlesInTheFiltrationApparatusAreLeftAlone) {
    vesmora::Separacio& f = released(kMarble);
    const float limit = 2 * f.BeakerRadius + f.BeakerLeft + 10 * w().LengthUnit;
    w().PosX[0] = limit;
    w().PosX[1] = limit - 0.5f;
    const float y0 = w().PosY[0];
    f.AccionsAgitar.click();
    tick(f);
    EXPECT_EQ(w().PosX[0], limit);
    EXPECT_EQ(w().PosY[0], y0);
    EXPECT_NE(w().PosX[1], limit - 0.5f);

    // Settling: a bound particle right of the receiving vessel's edge stays.
    agitateToTheEnd(f);
    w().PosX[2] = f.ReceiverLeft;
    w().PosY[2] = 2000;
    w().PosX[3] = f.ReceiverLeft - 0.5f;
    w().PosY[3] = 2000;
    tick(f);
    EXPECT_EQ(w().PosY[2], 2000);
    EXPECT_EQ(w().PosY[3], 2000 + w().Diameter / 2);
}

TEST_F(Agitation, SettlingWaitsForCrystalGrowthAndTheFallenBlock) {
    vesmora::Separacio& f = released(kMarble);
    f.AccionsAgitar.click();
    agitateToTheEnd(f);
    f.CrystalGrowthOn = true;
    const auto y = w().PosY;
    tick(f, 3);
    EXPECT_EQ(w().PosY, y);
    EXPECT_EQ(f.MixState, 2);
    f.CrystalGrowthOn = false;
    tick(f);
    EXPECT_NE(w().PosY, y);

    // A block still on its plate (BlockY at its start) never settles.
    f.BlockY = f.BlockYStart;
    f.MixState = 2;
    const auto y2 = w().PosY;
    tick(f, 3);
    EXPECT_EQ(w().PosY, y2);
    EXPECT_EQ(f.MixState, 2);
}

// A new agitation during the settling starts the five seconds again.
TEST_F(Agitation, AgitatingAgainRestartsTheFiveSeconds) {
    vesmora::Separacio& f = released(kMarble);
    f.AccionsAgitar.click();
    agitateToTheEnd(f, 1);
    tick(f, 2);
    ASSERT_EQ(f.MixState, 2);
    f.AccionsAgitar.click();
    const double restart = clock.now;
    EXPECT_EQ(agitateToTheEnd(f, 1), 7);
    EXPECT_EQ(f.AgitationStart, restart);
}

}  // namespace
