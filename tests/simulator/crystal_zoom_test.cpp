// SPDX-License-Identifier: GPL-3.0-or-later
// The enlarged copies of the crystals: the two buttons, the copies on spare
// circles SolidCount + k, their placement from the nucleus and the cell, their
// stacking, and the per-tick update that follows the growth.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "crystal_support.h"
#include "simulator/core/Projection.h"

using namespace testing_support;

namespace {

class CrystalZoom : public ::testing::Test {
protected:
    // Everything dissolved and growth started ("Cristal.lització" pressed).
    void growing(int perSide = 4, float screen = kMiddleScreen) {
        platform::random().seed(5);
        p = startedSimulator(screen);
        if (perSide != w().ParticlesPerSide) {
            w().ParticlesPerSide = static_cast<int16_t>(perSide);
            w().SolidCountSetting = static_cast<int16_t>(perSide * perSide * perSide);
            vesmora::ResetScene(f());
        }
        f().solidItem(kCopperSulphate).click();
        f().MesclaDSolid.click();
        tickUntilReleased(f());
        f().SCristalitzacio.click();
        f().cmdEscalfa.click();
        tickUntilReleased(f());
        f().VScrollLiquid.setValue(100);
        f().cmdEvapora.click();
        tick(f());
        ASSERT_TRUE(f().cmdCristal.enabled());
        f().cmdCristal.click();
    }
    // Crystals 0..last1 and first2..last2 in place on their lattices.
    void crystals(int16_t last1, int16_t first2, int16_t last2) {
        f().CrystalSeeds = 2;
        f().Crystal1Last = last1;
        f().Crystal2First = first2;
        f().Crystal2Last = last2;
        w().PosX[0] = 1500, w().PosY[0] = 8600, w().PosZ[0] = 1500;
        w().PosX[first2] = 2900, w().PosY[first2] = 8600, w().PosZ[first2] = 1700;
        for (int k = 0; k <= last1; ++k) vesmora::PlaceInCrystal(f(), 0, k, w().Diameter, 0);
        for (int k = first2; k <= last2; ++k) vesmora::PlaceInCrystal(f(), first2, k, w().Diameter, 0);
    }
    // Where the copy of particle k of the crystal with nucleus `first` belongs.
    void expectCopy(int first, int k) {
        const int c = k + w().SolidCount, m = k - first;
        const int cx = m % 5, cy = m / 15, cz = (m % 15) / 5;
        const double P = 4 * w().Diameter * 1.9 / 2;
        ASSERT_TRUE(f().Cercle.exists(c)) << c;
        EXPECT_EQ(w().PosX[c], static_cast<float>(w().PosX[first] + cx * P)) << k;
        EXPECT_EQ(w().PosY[c], static_cast<float>(w().PosY[first] - cy * P)) << k;
        EXPECT_EQ(w().PosZ[c], static_cast<float>(w().PosZ[first] + cz * P)) << k;
        const float size = 4 * w().Diameter;
        vesmora::World copy = w();
        vesmora::ProjectParticle(copy, c, size, 0);
        vesmora::ProjectParticle(copy, c, size, copy.DrawSize[c]);
        EXPECT_EQ(w().DrawSize[c], copy.DrawSize[c]) << k;
        EXPECT_EQ(w().ScreenLeft[c], copy.ScreenLeft[c]) << k;
        EXPECT_EQ(w().ScreenTop[c], copy.ScreenTop[c] + f().ZoomOffsetY) << k;
        const platform::Shape& circle = f().Cercle[c];
        EXPECT_TRUE(circle.visible()) << k;
        EXPECT_EQ(circle.left(), w().ScreenLeft[c]);
        EXPECT_EQ(circle.top(), w().ScreenTop[c]);
        EXPECT_EQ(circle.width(), w().DrawSize[c]);
        EXPECT_EQ(circle.height(), w().DrawSize[c]);
    }
    int stackPosition(int circle) {
        const auto& z = f().Caja.zOrder();
        return static_cast<int>(std::find(z.begin(), z.end(), &f().Cercle[circle]) - z.begin());
    }
    int visibleSpares() {
        int n = 0;
        for (int c = w().SolidCount; c < vesmora::kCircleCount; ++c) n += f().Cercle[c].visible();
        return n;
    }
    vesmora::World& w() { return p->world; }
    vesmora::Separacio& f() { return p->main; }
    std::unique_ptr<vesmora::Program> p;
};

TEST_F(CrystalZoom, ButtonsToggleTheirCopies) {
    growing(5);
    crystals(20, 62, 70);
    f().cmdZoom1.click();
    EXPECT_TRUE(f().Zoom1On);
    EXPECT_EQ(f().cmdZoom1.caption(), "Anular Zoom1");
    for (int k = 0; k <= 20; ++k) expectCopy(0, k);
    EXPECT_EQ(visibleSpares(), 21);
    f().cmdZoom2.click();
    EXPECT_TRUE(f().Zoom2On);
    EXPECT_EQ(f().cmdZoom2.caption(), "Anular Zoom2");
    for (int k = 62; k <= 70; ++k) expectCopy(62, k);
    EXPECT_EQ(visibleSpares(), 30);

    f().cmdZoom1.click();
    EXPECT_FALSE(f().Zoom1On);
    EXPECT_EQ(f().cmdZoom1.caption(), "Zoom cristall 1");
    EXPECT_EQ(visibleSpares(), 9);
    f().cmdZoom2.click();
    EXPECT_FALSE(f().Zoom2On);
    EXPECT_EQ(f().cmdZoom2.caption(), "Zoom cristall 2");
    EXPECT_EQ(visibleSpares(), 0);
    // On again: shown at once, without a tick.
    f().cmdZoom2.click();
    for (int k = 62; k <= 70; ++k) expectCopy(62, k);
}

// 3000 twips higher on the screen, scaled: the offset the layout set.
TEST_F(CrystalZoom, CopiesSitTheScaledOffsetHigher) {
    for (const auto& [screen, scale] : {std::pair{kSmallScreen, 0.78125f}, {kLargeScreen, 1.125f}}) {
        growing(4, screen);
        ASSERT_EQ(f().ZoomOffsetY, -3000 * scale);
        crystals(7, 32, 40);
        f().cmdZoom1.click();
        for (int k = 0; k <= 7; ++k) expectCopy(0, k);
    }
}

// Each copy goes to the back as it is placed: the front row before the back
// rows, lower layers before higher ones, left before right; the crystal's
// own particles stay in front.
TEST_F(CrystalZoom, LaterCopiesLieBehindEarlierOnes) {
    growing(5);
    crystals(40, 62, 62);
    f().cmdZoom1.click();
    const int n = 125;
    auto pos = [&](int m) { return stackPosition(n + m); };
    EXPECT_GT(pos(0), pos(1));    // left in front of right
    EXPECT_GT(pos(4), pos(15));   // layer 0 in front of layer 1, same row
    EXPECT_GT(pos(30), pos(5));   // front row of every layer before the second row
    EXPECT_GT(pos(35), pos(10));  // second row before the back row
    for (int m = 0; m <= 40; ++m)
        for (int k = 0; k <= 40; ++k) ASSERT_LT(pos(m), stackPosition(k)) << m << " " << k;
}

// With 125 particles the copies of the full crystals never share a circle.
TEST_F(CrystalZoom, FullCrystalsOf125UseSeparateCircles) {
    growing(5);
    crystals(61, 62, 123);
    f().cmdZoom1.click();
    f().cmdZoom2.click();
    EXPECT_EQ(visibleSpares(), 124);
    for (int c = 125; c <= 248; ++c) EXPECT_TRUE(f().Cercle[c].visible()) << c;
    for (int k = 0; k <= 61; ++k) expectCopy(0, k);
    for (int k = 62; k <= 123; ++k) expectCopy(62, k);
}

// With 343 particles the copies run past index 400: crystal 1's from 58 on,
// crystal 2's nucleus copy at 514. Each has its own position.
TEST_F(CrystalZoom, CopiesOf343ParticlesPassIndex400) {
    growing(7);
    crystals(61, 171, 171);
    f().cmdZoom1.click();
    f().cmdZoom2.click();
    for (int k = 0; k <= 61; ++k) expectCopy(0, k);
    expectCopy(171, 171);
    EXPECT_EQ(visibleSpares(), 63);
    EXPECT_TRUE(f().Cercle[514].visible());
    EXPECT_TRUE(f().Cercle[404].visible());
}

// While on, every tick places the copies again after the growth of the same
// tick, so a particle that just joined already has its copy.
TEST_F(CrystalZoom, TickFollowsTheGrowingCrystal) {
    growing(5);
    crystals(3, 62, 62);
    for (int i = 0; i < 125; ++i) w().ParticleState[i] = (i <= 3 || i == 62) ? -1 : 0;
    int16_t j = 0;
    for (int i = 0; i < 125; ++i)
        if (w().ParticleState[i] == 0) f().ReleaseOrder[j] = f().DissolvedList[j] = static_cast<int16_t>(i), ++j;
    f().DissolvedCount = j;
    f().cmdZoom1.click();
    ASSERT_EQ(visibleSpares(), 4);
    // A particle right next to the nucleus, moving along it.
    w().PosX[90] = w().PosX[0] + 100, w().PosY[90] = w().PosY[0], w().PosZ[90] = w().PosZ[0];
    w().VelX[90] = w().VelY[90] = w().VelZ[90] = 0;
    f().DissolvedCount = 1, f().ReleaseOrder[0] = f().DissolvedList[0] = 90;
    tick(f());
    ASSERT_EQ(f().Crystal1Last, 4);
    for (int k = 0; k <= 4; ++k) expectCopy(0, k);
    // Copies are rebuilt from the nucleus: move it and they follow.
    w().PosX[0] += 500;
    tick(f());
    for (int k = 0; k <= 4; ++k) expectCopy(0, k);
}

// Before the first nucleus the copies are built around particle 0, which is
// still moving, with the count left by the program start: one copy.
TEST_F(CrystalZoom, ZoomBeforeTheFirstNucleusFollowsParticleZero) {
    growing(4);
    ASSERT_EQ(f().CrystalSeeds, 0);
    ASSERT_EQ(f().Crystal1Last, 0);
    f().cmdZoom1.click();
    f().cmdZoom2.click();
    EXPECT_EQ(visibleSpares(), 1);  // both ranges are particle 0 alone: circle 64
    for (int t = 0; t < 5 && f().CrystalSeeds == 0; ++t) {
        tick(f());
        expectCopy(0, 0);
    }
}

// Turning a zoom off hides the copies of the current range only.
TEST_F(CrystalZoom, OffHidesOnlyTheCurrentRange) {
    growing(5);
    crystals(30, 62, 62);
    f().cmdZoom1.click();
    ASSERT_EQ(visibleSpares(), 31);
    f().Crystal1Last = 10;
    f().cmdZoom1.click();
    EXPECT_EQ(visibleSpares(), 20);
    for (int c = 136; c <= 155; ++c) EXPECT_TRUE(f().Cercle[c].visible()) << c;
    const float left = f().Cercle[140].left();
    tick(f(), 3);
    EXPECT_EQ(f().Cercle[140].left(), left);
}

// No depth rows, no copies.
TEST_F(CrystalZoom, NoDepthRowsPlaceNothing) {
    growing(4);
    crystals(5, 32, 32);
    f().CrystalCellsZ = 0;
    vesmora::ZoomCrystal(f(), 0, 5, 4 * w().Diameter);
    EXPECT_EQ(visibleSpares(), 0);
}

// Frozen: the copies stay shown and unmoved.
TEST_F(CrystalZoom, FreezeStopsTheUpdatesAndKeepsTheCopies) {
    growing(5);
    crystals(5, 62, 62);
    f().cmdZoom1.click();
    f().AccionsCongelar.click();
    w().PosX[0] += 300;
    tick(f(), 3);
    EXPECT_EQ(visibleSpares(), 6);
    EXPECT_NE(w().PosX[125], static_cast<float>(w().PosX[0]));
}

// The reset removes every copy with the spare circles.
TEST_F(CrystalZoom, ResetRemovesTheCopies) {
    growing(5);
    crystals(5, 62, 62);
    f().cmdZoom1.click();
    f().cmdZoom2.click();
    f().AccionsInici.click();
    EXPECT_EQ(f().Cercle.loadedCount(), 1);
    EXPECT_FALSE(f().Zoom1On);
    EXPECT_FALSE(f().Zoom2On);
    EXPECT_EQ(f().cmdZoom1.caption(), "Zoom cristall 1");
    tick(f(), 2);
}

}  // namespace
