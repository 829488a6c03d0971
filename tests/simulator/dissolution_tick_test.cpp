// SPDX-License-Identifier: GPL-3.0-or-later
// The main timer's tick: its guarded blocks and the state they leave.
#include <gtest/gtest.h>

#include <cstring>

#include "dissolution_support.h"

using namespace testing_support;

namespace {

// Compares the particle arrays and the speed table exactly, without tolerance. Scalar values such
// as the liquid height are not compared, and a new particle array has to be added here to be
// covered.
bool sameWorld(const vesmora::World& a, const vesmora::World& b) {
    return a.PosX == b.PosX && a.PosY == b.PosY && a.PosZ == b.PosZ && a.VelX == b.VelX && a.VelY == b.VelY &&
           a.VelZ == b.VelZ && a.DrawSize == b.DrawSize && a.ScreenLeft == b.ScreenLeft && a.ScreenTop == b.ScreenTop &&
           a.ParticleState == b.ParticleState && a.SpeedTable == b.SpeedTable;
}

TEST(Tick, WithNoSolidAddedNothingChanges) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    const vesmora::World before = p->world;
    const auto order = f.ReleaseOrder;
    tick(f, 50);
    EXPECT_TRUE(sameWorld(before, p->world));
    EXPECT_EQ(order, f.ReleaseOrder);
    EXPECT_EQ(f.DissolvedCount, 0);

    // A prepared block waits on its plate.
    f.solidItem(1).click();
    // Taken after the click, because preparing the block writes positions and sizes that differ
    // from the snapshot above.
    const vesmora::World prepared = p->world;
    tick(f, 50);
    EXPECT_TRUE(sameWorld(prepared, p->world));
}

TEST(Tick, StoppedTimerFreezesTheFallAndTheMotionUntilItRunsAgain) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    tick(f, 3);
    const float y = f.BlockY;
    f.tmrRellotge.setEnabled(false);
    // Firing a disabled timer must do nothing, so these ten calls stand for time passing while it
    // is stopped.
    tick(f, 10);
    EXPECT_EQ(f.BlockY, y);
    f.tmrRellotge.setEnabled(true);
    tick(f);
    // Needs a block that is still falling, which three ticks before the stop allow for.
    EXPECT_GT(f.BlockY, y);
}

TEST(Tick, ResetDuringTheReleaseStopsEverything) {
    auto p = simulatorWithBlock(4);
    vesmora::Separacio& f = p->main;
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    while (f.DissolvedCount < 5) tick(f);
    // The reset comes while particles are moving and more are waiting, so it has to clear the
    // fall, the release and the count together.
    vesmora::ResetScene(f);
    EXPECT_FALSE(f.SolidFalling);
    EXPECT_FALSE(f.Releasing);
    EXPECT_EQ(f.DissolvedCount, 0);
    EXPECT_EQ(f.Cercle.loadedCount(), 1);
    const vesmora::World before = p->world;
    tick(f, 5);
    EXPECT_TRUE(sameWorld(before, p->world));
}

// Steps 1 to 3 in one tick: the block lands, the first particle is released
// and moves; from then on each tick adds one and moves all.
TEST(Tick, EachTickMovesEveryDissolvedParticle) {
    auto p = simulatorWithBlock(4, 21);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = p->world;
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    while (f.SolidFalling) tick(f);
    // The landing tick released one particle, so 20 more ticks take the count from 1 to 21. The
    // chosen solid must dissolve at least that many of its 64.
    for (int t = 0; t < 20; ++t) {
        const auto x = w.PosX, y = w.PosY, z = w.PosZ;
        const int before = f.DissolvedCount;
        tick(f);
        ASSERT_EQ(f.DissolvedCount, before + 1);
        for (int k = 0; k < f.DissolvedCount; ++k) {
            // Includes the particle released in this very tick, since the release comes before the
            // motion.
            const int i = f.ReleaseOrder[k];
            EXPECT_TRUE(w.PosX[i] != x[i] || w.PosY[i] != y[i] || w.PosZ[i] != z[i]) << i;
        }
    }
}

}  // namespace
