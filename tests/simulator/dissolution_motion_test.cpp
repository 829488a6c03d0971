// SPDX-License-Identifier: GPL-3.0-or-later
// Motion of dissolved particles: the shuffle, the velocity exchange, the
// choice of vessel and the wall step.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <numeric>
#include <vector>

#include "dissolution_support.h"
#include "simulator/core/Motion.h"
#include "simulator/core/Projection.h"
#include "simulator/core/Shuffle.h"
#include "simulator/core/WallStep.h"
#include "simulator/processes/PrepareSolid.h"

using namespace testing_support;

namespace {

using Vec = std::array<float, 3>;

// A prepared block of 64 whose first `n` particles are dissolved and sit in
// the middle of the beaker's liquid, each with a small velocity of its own.
struct Dissolved {
    // Owns the program that f and w refer to. Members are initialized in declaration order, so p
    // has to stay first.
    std::unique_ptr<vesmora::Program> p = simulatorWithBlock(4, 3);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = p->world;

    // PrepareSolid runs first and sets up the block; the loop then overwrites the first n
    // particles, so its values are the ones that stand.
    explicit Dissolved(int n) {
        vesmora::PrepareSolid(f, f.Solid);
        for (int k = 0; k < n; ++k) {
            // Both lists hold the identity order, so slot k is particle k and the tests can use
            // one index for both.
            f.ReleaseOrder[k] = f.DissolvedList[k] = static_cast<int16_t>(k);
            w.ParticleState[k] = 0;
            // BeakerLeft + BeakerRadius is the beaker's axis. With 40 particles the offsets run
            // from -200 to +190 around it.
            w.PosX[k] = f.BeakerLeft + f.BeakerRadius - 200 + 10 * k;
            w.PosY[k] = f.BeakerSurfaceY + w.LiquidHeight / 2;
            w.PosZ[k] = f.BeakerRadius - 100;
            // The x velocity differs for every k, so each velocity can be told apart after an
            // exchange.
            w.VelX[k] = 0.1f * k + 0.05f;
            w.VelY[k] = -0.02f * k;
            w.VelZ[k] = 0.03f;
        }
        f.DissolvedCount = static_cast<int16_t>(n);
    }
    Vec velocity(int k) const { return {w.VelX[k], w.VelY[k], w.VelZ[k]}; }
    std::vector<Vec> velocities(int n) const {
        std::vector<Vec> v;
        for (int k = 0; k < n; ++k) v.push_back(velocity(k));
        return v;
    }
};

TEST(Motion, ShuffleGivesAPermutationAndKeepsItsInput) {
    auto p = simulatorWithBlock(4, 11);
    vesmora::Separacio& f = p->main;
    // Covers the empty and the single-element shuffle as well as full blocks of 4 * 4 * 4 = 64 and
    // 7 * 7 * 7 = 343.
    for (int n : {0, 1, 2, 64, 343, 401}) {
        SCOPED_TRACE(n);
        // -7 never occurs in the input, so it marks slots the shuffle did not write.
        f.ShuffleOut.fill(-7);
        for (int k = 0; k < n; ++k) f.ShuffleIn[k] = static_cast<int16_t>(1000 + k);
        const auto input = f.ShuffleIn;
        vesmora::ShuffleIndices(f, static_cast<int16_t>(n));
        EXPECT_EQ(input, f.ShuffleIn);
        // The input ascends from 1000, so a sorted permutation must equal it. A lost or doubled
        // index would break the match.
        std::vector<int16_t> out(f.ShuffleOut.begin(), f.ShuffleOut.begin() + n);
        std::sort(out.begin(), out.end());
        EXPECT_TRUE(std::equal(out.begin(), out.end(), input.begin()));
        // The slot just past the shuffled range must keep its marker. For 401 that check is left
        // out, so index 401 is not read.
        if (n < 401) {
            EXPECT_EQ(f.ShuffleOut[n], -7);
        }
    }
}

TEST(Motion, ExchangeHandsTheSameVelocitiesOutAgain) {
    Dissolved d(40);
    std::vector<Vec> before = d.velocities(40);
    bool exchanged = false;
    // One shuffle may happen to hand everyone their own velocity back, so an exchange in any of
    // five ticks is enough. The fastest particle moves 3.95 a tick, under 20 in all, so no wall
    // alters a velocity in the meantime.
    for (int t = 0; t < 5; ++t) {
        vesmora::MoveDissolvedParticles(d.f, d.f.Cercle);
        std::vector<Vec> after = d.velocities(40);
        exchanged = exchanged || after != before;
        // Sorting ignores who holds which velocity and compares only the set of them. It comes
        // after the comparison for exchanged, which needs particle order.
        std::sort(before.begin(), before.end());
        std::sort(after.begin(), after.end());
        EXPECT_EQ(before, after);
        // Read again in particle order, because before was just sorted. Otherwise the next round
        // would report an exchange that never took place.
        before = d.velocities(40);
    }
    EXPECT_TRUE(exchanged);
}

TEST(Motion, OneDissolvedParticleKeepsItsOwnVelocity) {
    Dissolved d(1);
    d.w.VelX[0] = 3;
    d.w.VelY[0] = -2;
    d.w.VelZ[0] = 1;
    const float x = d.w.PosX[0], y = d.w.PosY[0], z = d.w.PosZ[0];
    // With a single particle the exchange can only return its own velocity, so ten ticks add
    // exactly ten times (3, -2, 1) to the position.
    for (int t = 0; t < 10; ++t) vesmora::MoveDissolvedParticles(d.f, d.f.Cercle);
    EXPECT_EQ(d.velocity(0), (Vec{3, -2, 1}));
    EXPECT_FLOAT_EQ(d.w.PosX[0], x + 30);
    EXPECT_FLOAT_EQ(d.w.PosY[0], y - 20);
    EXPECT_FLOAT_EQ(d.w.PosZ[0], z + 10);
    // Its circle follows, at its depth-scaled size.
    EXPECT_EQ(d.f.Cercle[0].left(), d.w.ScreenLeft[0]);
    EXPECT_EQ(d.f.Cercle[0].top(), d.w.ScreenTop[0]);
    EXPECT_EQ(d.f.Cercle[0].width(), d.w.DrawSize[0]);
    EXPECT_LT(d.w.DrawSize[0], d.w.Diameter);
}

TEST(Motion, VesselFollowsThePosition) {
    Dissolved d(0);
    vesmora::Separacio& f = d.f;
    f.ReceiverLeft = 6000;
    f.ReceiverSurfaceY = 5000;
    f.FunnelLeft = 6100;
    f.FunnelSurfaceY = 2000;
    f.FunnelLiquidHeight = 300;
    f.ReceiverLiquidHeight = 700;
    struct Case {
        float x, y;
        vesmora::Vessel vessel;
    };
    // x below ReceiverLeft selects the beaker whatever y is. From 6000 on, y below
    // ReceiverSurfaceY selects the funnel and 5000 itself already the receiver. FunnelLeft is
    // 6100, yet x = 6000 still gives the funnel, so the split is at ReceiverLeft.
    for (const Case& c : {Case{5999, 9000, {f.BeakerLeft, f.BeakerSurfaceY, d.w.LiquidHeight}},
                          Case{6000, 4999, {6100, 2000, 300}}, Case{6000, 5000, {6000, 5000, 700}}}) {
        d.w.PosX[9] = c.x;
        d.w.PosY[9] = c.y;
        const vesmora::Vessel v = vesmora::ChooseVessel(f, 9);
        EXPECT_EQ(v.left, c.vessel.left) << c.x << "," << c.y;
        EXPECT_EQ(v.surface, c.vessel.surface);
        EXPECT_EQ(v.height, c.vessel.height);
    }
}

TEST(Motion, SurfaceAndFloorTurnTheParticleBackAndHoldItInside) {
    Dissolved d(1);
    vesmora::Separacio& f = d.f;
    vesmora::World& w = d.w;
    // PosY is the particle's top edge, so its lowest position lies one diameter above the bottom
    // of the liquid.
    const float s = w.Diameter, surface = f.BeakerSurfaceY, floorY = surface + w.LiquidHeight - s;
    // The bounce is decided before the move: already at the surface and rising, the particle turns
    // first and then moves 30 down.
    w.PosY[0] = surface;
    w.VelY[0] = -30;
    vesmora::WallStep(f, f.Cercle, 0, s, f.BeakerLeft, surface, w.LiquidHeight);
    EXPECT_EQ(w.VelY[0], 30);
    EXPECT_EQ(w.PosY[0], surface + 30);
    // 5 above the floor no bounce is due yet, so the step would end 25 too low and is clamped. The
    // velocity keeps its sign until the next step.
    w.PosY[0] = floorY - 5;
    w.VelY[0] = 30;
    vesmora::WallStep(f, f.Cercle, 0, s, f.BeakerLeft, surface, w.LiquidHeight);
    EXPECT_EQ(w.PosY[0], floorY);  // overshoot clamped
    EXPECT_EQ(w.VelY[0], 30);
    // Now the particle starts on the floor, so this step turns it and moves it up by 30.
    vesmora::WallStep(f, f.Cercle, 0, s, f.BeakerLeft, surface, w.LiquidHeight);
    EXPECT_EQ(w.VelY[0], -30);
    EXPECT_EQ(w.PosY[0], floorY - 30);
}

TEST(Motion, VesselWithoutLiquidKeepsTheVelocityAndPutsTheParticleOneSizeAboveItsSurface) {
    Dissolved d(1);
    vesmora::World& w = d.w;
    const float s = w.Diameter, surface = 3000;
    // Starts above, at and below the surface must all end at the same height. With a liquid height
    // of 0 the floor is surface - s, which lies above the surface, so the limits are crossed over.
    for (float y : {2000.0f, 3000.0f, 4000.0f}) {
        w.PosY[0] = y;
        w.VelY[0] = 12;
        vesmora::WallStep(d.f, d.f.Cercle, 0, s, d.f.BeakerLeft, surface, 0);
        EXPECT_EQ(w.PosY[0], surface - s) << y;
        // From there both bounce tests hold and cancel.
        const float v = w.VelY[0];
        for (int t = 0; t < 3; ++t) {
            // At surface - s the particle is both above the surface and on the floor, so the
            // velocity is turned twice and keeps its sign.
            vesmora::WallStep(d.f, d.f.Cercle, 0, s, d.f.BeakerLeft, surface, 0);
            EXPECT_EQ(w.VelY[0], v) << y;
            EXPECT_EQ(w.PosY[0], surface - s) << y;
        }
    }
}

TEST(Motion, ParticleBeyondTheWallIsReflectedAndPutBackOnIt) {
    Dissolved d(1);
    vesmora::Separacio& f = d.f;
    vesmora::World& w = d.w;
    const float s = w.Diameter, R = f.BeakerRadius, left = f.BeakerLeft;
    // Centre beyond the wall on the right, moving further out and back a little.
    w.PosX[0] = left + 2 * R - s / 2 + 20;
    // The centre lies level with the axis in depth, so the wall's normal points along x: VelX
    // turns and VelZ stays. In x the centre is R + 20 from the axis, beyond the R - s / 2 it may
    // reach.
    w.PosZ[0] = R - s / 2;
    w.VelX[0] = 40;
    w.VelZ[0] = 10;
    w.VelY[0] = 0;
    vesmora::WallStep(f, f.Cercle, 0, s, left, f.BeakerSurfaceY, w.LiquidHeight);
    EXPECT_NEAR(w.VelX[0], -40, 1e-3);
    EXPECT_NEAR(w.VelZ[0], 10, 1e-3);
    // Recomputes PolarRadius from the corrected position, since the field is shared and holds the
    // result of the last call.
    vesmora::PolarPosition(f, 0, s, left);
    EXPECT_NEAR(f.PolarRadius, R - s / 2, 0.01f);

    // The reflection keeps the speed and reverses the radial part.
    w.PosX[0] = left + R - s / 2 + 1500;
    w.PosZ[0] = R - s / 2 + 1500;
    w.VelX[0] = 7;
    w.VelZ[0] = 3;
    w.PosX[0] += s / 2;
    w.PosZ[0] += s / 2;
    // Both offsets from the axis are now 1500, so the normal is at 45 degrees. Reflecting (7, 3)
    // there subtracts 10 from each part and gives (-3, -7), with the same squared speed of 58.
    vesmora::ReflectAtWall(f, 0, left);
    EXPECT_NEAR(w.VelX[0], -3, 1e-4);
    EXPECT_NEAR(w.VelZ[0], -7, 1e-4);
}

TEST(Motion, PolarPositionOnTheAxisAndBehindIt) {
    Dissolved d(1);
    vesmora::Separacio& f = d.f;
    vesmora::World& w = d.w;
    const float s = w.Diameter, R = f.BeakerRadius;
    w.PosX[0] = f.BeakerLeft + R - s / 2;
    w.PosZ[0] = R - s / 2;
    vesmora::PolarPosition(f, 0, s, f.BeakerLeft);
    // On the axis there is no direction, and the angle is then defined as 0.
    EXPECT_EQ(f.PolarRadius, 0);
    EXPECT_EQ(f.PolarAngle, 0);
    w.PosX[0] -= 100;
    w.PosZ[0] -= 100;
    vesmora::PolarPosition(f, 0, s, f.BeakerLeft);
    // Offsets of -100 and -100 give 225 degrees, left as 1.25 pi and not folded to a negative
    // angle as atan2 would. The radius is 100 * sqrt(2).
    EXPECT_NEAR(f.PolarAngle, 3.14159265 * 1.25, 1e-5);
    EXPECT_NEAR(f.PolarRadius, 141.421f, 1e-3);
    w.PosX[0] += 100;
    vesmora::PolarPosition(f, 0, s, f.BeakerLeft);
    // Straight towards negative z with no x offset the angle is -pi / 2, not 3 pi / 2.
    EXPECT_NEAR(f.PolarAngle, -3.14159265 / 2, 1e-6);
}

TEST(Motion, SwapExchangesPositionsAndBindsTheFirst) {
    Dissolved d(2);
    vesmora::World& w = d.w;
    const Vec a{w.PosX[0], w.PosY[0], w.PosZ[0]}, b{w.PosX[1], w.PosY[1], w.PosZ[1]};
    const Vec va = d.velocity(0);
    vesmora::SwapParticles(d.f, d.f.Cercle, 0, 1);
    EXPECT_EQ((Vec{w.PosX[0], w.PosY[0], w.PosZ[0]}), b);
    EXPECT_EQ((Vec{w.PosX[1], w.PosY[1], w.PosZ[1]}), a);
    // Only the positions change places; the velocity stays with its index. The first particle
    // becomes bound, state -1, and the second stays dissolved.
    EXPECT_EQ(d.velocity(0), va);
    EXPECT_EQ(w.ParticleState[0], -1);
    EXPECT_EQ(w.ParticleState[1], 0);
    EXPECT_EQ(d.f.Cercle[1].left(), w.ScreenLeft[1]);

    // Swapping a particle with itself moves nothing but must still bind it, so the state change
    // can't depend on two different indices.
    vesmora::SwapParticles(d.f, d.f.Cercle, 1, 1);
    EXPECT_EQ((Vec{w.PosX[1], w.PosY[1], w.PosZ[1]}), a);
    EXPECT_EQ(w.ParticleState[1], -1);
}

// The tick's projection with its angle taken once draws exactly where the
// shared projection does.
TEST(Motion, TickProjectionMatchesTheSharedProjectionBitForBit) {
    auto p = simulatorWithBlock(4, 8);
    vesmora::World& w = p->world;
    // Both projections write their results into the world they are given, so each needs its own.
    // The loop gives both the same random position.
    vesmora::World copy = w;
    const vesmora::ObliqueProjection projection(w);
    for (int i = 0; i < 400; ++i) {
        w.PosX[i] = copy.PosX[i] = 200 + 4000 * platform::rnd();
        w.PosY[i] = copy.PosY[i] = 3000 + 4000 * platform::rnd();
        w.PosZ[i] = copy.PosZ[i] = 4000 * platform::rnd();
        const float s = 40 + 100 * platform::rnd();
        projection.project(w, i, s, s * 0.9f);
        vesmora::ProjectParticle(copy, i, s, s * 0.9f);
        ASSERT_EQ(w.DrawSize[i], copy.DrawSize[i]) << i;
        ASSERT_EQ(w.ScreenLeft[i], copy.ScreenLeft[i]) << i;
        ASSERT_EQ(w.ScreenTop[i], copy.ScreenTop[i]) << i;
        // This variant works out the drawn size itself. Handing that size to the shared projection
        // must give the same screen position, compared without any tolerance.
        projection.projectAtOwnSize(w, i, s);
        const float size = w.DrawSize[i];
        vesmora::ProjectParticle(copy, i, s, size);
        ASSERT_EQ(w.DrawSize[i], copy.DrawSize[i]) << i;
        ASSERT_EQ(w.ScreenLeft[i], copy.ScreenLeft[i]) << i;
        ASSERT_EQ(w.ScreenTop[i], copy.ScreenTop[i]) << i;
    }
}

// A whole solid dissolves and its particles move for a long time: after every
// tick each dissolved particle lies within the liquid of the beaker.
TEST(Motion, DissolvedParticlesNeverLeaveTheLiquid) {
    auto p = simulatorWithBlock(7, 5);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = p->world;
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    const float s = w.Diameter, R = f.BeakerRadius;
    const float surface = f.BeakerSurfaceY, floorY = surface + w.LiquidHeight - s;
    int checked = 0;
    // Checks every dissolved particle, found through the first DissolvedCount entries of
    // ReleaseOrder. An ASSERT in a lambda leaves only the lambda, so the caller has to look for
    // the failure itself.
    const auto inside = [&] {
        for (int k = 0; k < f.DissolvedCount; ++k) {
            const int i = f.ReleaseOrder[k];
            ASSERT_EQ(w.ParticleState[i], 0);
            // Half a diameter is added to get the centre, whose distance from the axis may reach R
            // - s / 2. The 0.01 absorbs float rounding.
            const double dx = w.PosX[i] + s / 2 - f.BeakerLeft - R, dz = w.PosZ[i] + s / 2 - R;
            ASSERT_LE(std::sqrt(dx * dx + dz * dz), R - s / 2 + 0.01) << i;
            ASSERT_GE(w.PosY[i], surface) << i;
            ASSERT_LE(w.PosY[i], floorY) << i;
            ++checked;
        }
    };
    // The check also runs while particles are still being released, with 2000 as the bound passed
    // for the ticks.
    tickUntilReleased(f, 2000, inside);
    ASSERT_EQ(f.DissolvedCount, 343);
    // Stops at the first failed tick instead of reporting the same particle thousands of times.
    for (int t = 0; t < 3000 && !HasFatalFailure(); ++t) {
        tick(f);
        inside();
    }
    // The long loop alone gives exactly 343 * 3000 checks, so only a larger count proves that the
    // release phase was checked too.
    EXPECT_GT(checked, 343 * 3000);
}

}  // namespace
