// SPDX-License-Identifier: GPL-3.0-or-later
// The fall of the block into the beaker and the release of its soluble share.
#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include "dissolution_support.h"
#include "simulator/processes/FallRelease.h"

using namespace testing_support;

namespace {

// Each row sets up one run. The block has perSide cubed particles, and a negative fraction can't
// be resolved here because SolidCount exists only once the simulator has been built.
struct ReleaseCase {
    const char* what;
    int perSide;
    float fraction;  // negative: ten particles' worth, 10 / SolidCount
    int dissolved;
};

TEST(Release, SolubleShareDissolvesOneParticlePerTick) {
    // The count is the share of the block rounded up and capped at the block: 0.65 of 216 is 140.4
    // and gives 141, while 1.5 of 64 is 96 and gives 64. 10/64 is exact in binary but 10/343 is
    // not, so the larger block also checks that float error doesn't turn 10 into 11.
    const ReleaseCase cases[] = {
        {"insoluble", 4, 0, 0},
        {"ten particles' worth", 4, -1, 10},
        {"ten particles' worth of a large block", 7, -1, 10},
        {"0.65 of 216", 6, 0.65f, 141},
        {"everything", 4, 1, 64},
        {"everything of 343", 7, 1, 343},
        {"a share above 1 stops at the whole block", 4, 1.5f, 64},
    };
    for (const ReleaseCase& c : cases) {
        SCOPED_TRACE(c.what);
        auto p = simulatorWithBlock(c.perSide);
        vesmora::Separacio& f = p->main;
        vesmora::World& w = p->world;
        f.solidItem(1).click();
        // This has to follow the click on the solid, since picking one can set a fraction of its
        // own: item 3 gives 0.65 in a later test without any assignment.
        f.DissolvableFraction = c.fraction < 0 ? static_cast<float>(10.0 / w.SolidCount) : c.fraction;
        f.MesclaDSolid.click();
        int landing = 0;
        while (f.SolidFalling) {
            tick(f);
            ++landing;
        }
        // From the landing tick on, one more particle per tick; nothing to
        // dissolve ends the release in the landing tick itself.
        EXPECT_EQ(f.Releasing, c.dissolved > 0);
        EXPECT_EQ(f.DissolvedCount, std::min(c.dissolved, 1));
        int ticks = 0;
        while (f.Releasing) {
            tick(f);
            ++ticks;
        }
        EXPECT_EQ(f.DissolvedCount, c.dissolved);
        // The landing tick has already released one particle and the last tick releases none, it
        // just ends the release. For 10 particles, nine ticks bring the count from 1 to 10 and the
        // tenth clears Releasing.
        EXPECT_EQ(ticks, c.dissolved);
        int moving = 0;
        // State 0 marks a released particle and -1 one still in the block, so this counts over the
        // world what DissolvedCount claims.
        for (int k = 0; k < w.SolidCount; ++k) moving += w.ParticleState[k] == 0;
        EXPECT_EQ(moving, c.dissolved);
        for (int k = 0; k < f.DissolvedCount; ++k) {
            EXPECT_EQ(w.ParticleState[f.ReleaseOrder[k]], 0);
            EXPECT_EQ(f.DissolvedList[k], f.ReleaseOrder[k]);
        }
        std::vector<int16_t> order(f.ReleaseOrder.begin(), f.ReleaseOrder.begin() + w.SolidCount);
        if (c.dissolved == w.SolidCount) {
            // A whole solid dissolved: order and list become the identity.
            for (int k = 0; k < w.SolidCount; ++k) {
                EXPECT_EQ(f.ReleaseOrder[k], k);
                EXPECT_EQ(f.DissolvedList[k], k);
            }
        }
        std::sort(order.begin(), order.end());
        std::vector<int16_t> identity(w.SolidCount);
        std::iota(identity.begin(), identity.end(), 0);
        // Sorting the order must give 0 to SolidCount - 1, which proves that the shuffle and the
        // releases neither lose nor repeat a particle.
        EXPECT_EQ(order, identity);
        EXPECT_TRUE(f.mnuSeparacio.enabled());
        EXPECT_TRUE(f.AccionsAgitar.enabled());
    }
}

TEST(Release, LandingShufflesTheOrderAndTheFirstParticleMovesInTheSameTick) {
    auto p = simulatorWithBlock(5, 77);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = p->world;
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    while (vesmora::FloorLimit(f) > f.BlockY) tick(f);
    // The block has reached the floor limit but is still marked as falling: landing is handled by
    // the next tick, so the positions can be copied just before it.
    ASSERT_TRUE(f.SolidFalling);
    const auto x = w.PosX, y = w.PosY, z = w.PosZ;
    tick(f);  // the landing tick
    EXPECT_FALSE(f.SolidFalling);
    EXPECT_TRUE(f.Releasing);
    ASSERT_EQ(f.DissolvedCount, 1);
    const int first = f.ReleaseOrder[0];
    EXPECT_EQ(w.ParticleState[first], 0);
    EXPECT_TRUE(w.PosX[first] != x[first] || w.PosY[first] != y[first] || w.PosZ[first] != z[first]);
    // The others stay where the block put them, but all have velocities.
    for (int k = 0; k < w.SolidCount; ++k) {
        // Landing gives the whole block its velocities at once, while a particle starts to use its
        // own when it is released.
        EXPECT_GT(std::fabs(w.VelX[k]) + std::fabs(w.VelY[k]) + std::fabs(w.VelZ[k]), 0) << k;
        if (k != first) {
            EXPECT_EQ(w.PosY[k], y[k]) << k;
        }
    }
    std::vector<int16_t> order(f.ReleaseOrder.begin(), f.ReleaseOrder.begin() + 125);
    std::vector<int16_t> sorted = order;
    std::sort(sorted.begin(), sorted.end());
    for (int k = 0; k < 125; ++k) EXPECT_EQ(sorted[k], k);
    // A sorted order would pass the check above without any shuffle. The fixed seed keeps this
    // from failing by chance.
    EXPECT_FALSE(std::is_sorted(order.begin(), order.end()));
}

TEST(Release, BlockFallsTwoDiametersInTheAirAndOneInTheLiquidAndLandsAtTheFloor) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = p->world;
    f.solidItem(2).click();
    f.MesclaDSolid.click();
    const float D = w.Diameter, F = vesmora::FloorLimit(f);
    EXPECT_FLOAT_EQ(F, f.BeakerTop + f.EmptyHeight + w.LiquidHeight + w.ObliqueDY - D);
    float previous = f.BlockY;
    while (f.SolidFalling) {
        // Read before the tick, because the length of a step depends on where the block was when
        // the step began. With a diameter of 64 it falls 128 in the air and 64 in the liquid.
        const bool inAir = f.BeakerSurfaceY - D > previous;
        tick(f);
        // The landing tick is left out of the step check, and its position is checked after the
        // loop instead.
        if (!f.SolidFalling) break;
        EXPECT_FLOAT_EQ(f.BlockY - previous, inAir ? 2 * D : D);
        // The bottom-left front particle follows the block, at 0.95 of a diameter.
        EXPECT_EQ(w.PosY[0], f.BlockY);
        // The falling block is packed tighter than the one on the plate: 0.95 x 0.95 x 64 = 57.76
        // between columns, against 60.8 there.
        EXPECT_NEAR(w.PosX[1] - w.PosX[0], 0.95f * 0.95f * D, 1e-3);
        EXPECT_TRUE(f.Cercle[63].visible());
        previous = f.BlockY;
    }
    EXPECT_GE(f.BlockY, F);
    // The last step is one diameter in the liquid, so the block may pass the limit by less than
    // that.
    EXPECT_LT(f.BlockY - D, F);
    // Insoluble: the release ends in the landing tick with nothing dissolved.
    EXPECT_FALSE(f.Releasing);
    EXPECT_EQ(f.DissolvedCount, 0);
    EXPECT_TRUE(f.mnuSeparacio.enabled());
    EXPECT_TRUE(f.AccionsAgitar.enabled());
}

TEST(Release, AfterCrystallizationWasChosenTheEndLeavesTheSeparationMenuAlone) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    f.solidItem(3).click();
    f.MesclaDSolid.click();
    tickUntilReleased(f);
    const int partly = f.DissolvedCount;
    EXPECT_EQ(partly, 42);  // 64 x 0.65 = 41.6
    // Heating resumes the release where it stopped, in the same order.
    f.mnuSeparacio.setEnabled(false);
    // Both controls are switched off by hand so that the end of the release shows which of them it
    // switches on again.
    f.AccionsAgitar.setEnabled(false);
    f.CrystallizationSetup = true;
    const auto order = f.ReleaseOrder;
    f.DissolvableFraction = 1;
    // Raising the fraction and setting this flag is enough to resume, because DissolvedCount still
    // holds 42 and serves as the next index into the order.
    f.Releasing = true;
    tick(f);
    EXPECT_EQ(f.DissolvedCount, partly + 1);
    EXPECT_EQ(f.DissolvedList[partly], order[partly]);
    tickUntilReleased(f);
    EXPECT_EQ(f.DissolvedCount, 64);
    EXPECT_FALSE(f.mnuSeparacio.enabled());
    EXPECT_TRUE(f.AccionsAgitar.enabled());
    // The order becomes the identity even when the block dissolved in two runs, which is why the
    // check of the resumed particle uses the copy taken before.
    for (int k = 0; k < 64; ++k) EXPECT_EQ(f.ReleaseOrder[k], k);
}

}  // namespace
