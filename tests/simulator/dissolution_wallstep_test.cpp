// SPDX-License-Identifier: GPL-3.0-or-later
// The wall step and the tick's motion block against a plain transcription of
// their steps, compared bit for bit over many random particles: inside, near
// and beyond the wall, on the axis, at the surface and the floor, in the three
// vessels (and one without liquid), at the three screen scales.
//
// The transcription keeps every named value in single precision and computes
// in double only where a double constant (0.1, pi) or a mathematical function
// (square root, arctangent, sine, cosine) enters; PolarAngle is stored after
// its arctangent and again after pi is added.
#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <vector>

#include "dissolution_support.h"
#include "platform/toolkit/Maths.h"
#include "platform/toolkit/Twips.h"
#include "simulator/core/Motion.h"
#include "simulator/core/WallStep.h"
#include "simulator/processes/PrepareSolid.h"

using namespace testing_support;

namespace {

using platform::kPi;

// What one particle carries through the step.
struct Particle {
    float x, y, z, vx, vy, vz, size, left, top;
};
struct Polar {
    float dx, dz, radius, angle;
};
// The scene values the step reads.
struct Scene {
    float R, depth, obliqueLength, obliqueAngle;
};

void referenceReflect(const Scene& sc, Particle& p, float left) {
    const float dx = p.x - left - sc.R;
    const float dz = p.z - sc.R;
    double theta;
    if (dx != 0) {
        const float q = dz / dx;
        theta = platform::maths::atan(static_cast<double>(q));
        if (dx < 0) theta = theta + kPi;
    } else {
        theta = dz > 0 ? kPi / 2 : -kPi / 2;
    }
    const double sn = platform::maths::sin(theta), cs = platform::maths::cos(theta);
    const float A = static_cast<float>(sn * sn - cs * cs);
    const float B = static_cast<float>(sn * cs);
    const float vx = p.vx, vz = p.vz;
    p.vx = vx * A - 2 * vz * B;
    p.vz = -2 * vx * B - vz * A;
}

Polar referencePolar(const Scene& sc, const Particle& p, float s, float left) {
    Polar r{};
    r.dx = p.x - sc.R - left + s / 2;
    r.dz = p.z - sc.R + s / 2;
    r.radius = static_cast<float>(std::sqrt(static_cast<double>(r.dx * r.dx + r.dz * r.dz)));
    if (r.dx != 0) {
        const float q = r.dz / r.dx;
        r.angle = static_cast<float>(platform::maths::atan(static_cast<double>(q)));
    } else {
        const int sign = r.dz > 0 ? 1 : r.dz < 0 ? -1 : 0;
        r.angle = static_cast<float>(kPi / 2 * sign);
    }
    if (r.dx < 0) r.angle = static_cast<float>(r.angle + kPi);
    return r;
}

// Returns whether the radial clamp put the particle back on the wall.
bool referenceWallStep(const Scene& sc, Particle& p, Polar& polar, float s, float left, float surface, float height) {
    const float R = sc.R;
    p.x += s / 2;
    p.z += s / 2;
    const float dx = p.x - left - R, dz = p.z - R;
    if (dx * dx + dz * dz >= (R - s / 2) * (R - s / 2)) referenceReflect(sc, p, left);
    p.x -= s / 2;
    p.z -= s / 2;
    p.x += p.vx;
    p.z += p.vz;
    if (p.y <= surface) p.vy = -p.vy;
    if (p.y >= surface + height - s) p.vy = -p.vy;
    p.y += p.vy;
    polar = referencePolar(sc, p, s, left);
    bool clamped = false;
    if (polar.radius > R - s / 2) {
        clamped = true;
        polar.radius = R - s / 2;
        p.x = static_cast<float>(R + left + polar.radius * platform::maths::cos(static_cast<double>(polar.angle)) -
                                 s / 2);
        p.z = static_cast<float>(polar.radius * platform::maths::sin(static_cast<double>(polar.angle)) + R - s / 2);
    }
    if (p.y < surface) p.y = surface;
    if (p.y > surface + height - s) p.y = surface + height - s;
    p.size = static_cast<float>(s * std::fabs(1 - 0.1 * p.z / (sc.depth - s)));
    const float d = p.z / (sc.depth - p.size);
    p.left =
        static_cast<float>(p.x + d * sc.obliqueLength * platform::maths::cos(static_cast<double>(sc.obliqueAngle)));
    p.top = static_cast<float>(p.y - d * sc.obliqueLength * platform::maths::sin(static_cast<double>(sc.obliqueAngle)));
    return clamped;
}

uint32_t bits(float v) { return std::bit_cast<uint32_t>(v); }

// Puts particle i's numbers into the world, and reads them back.
void store(vesmora::World& w, int i, const Particle& p) {
    w.PosX[i] = p.x, w.PosY[i] = p.y, w.PosZ[i] = p.z;
    w.VelX[i] = p.vx, w.VelY[i] = p.vy, w.VelZ[i] = p.vz;
}
Particle load(const vesmora::World& w, int i) {
    return {w.PosX[i], w.PosY[i],     w.PosZ[i],       w.VelX[i],     w.VelY[i],
            w.VelZ[i], w.DrawSize[i], w.ScreenLeft[i], w.ScreenTop[i]};
}

::testing::AssertionResult sameBits(const Particle& a, const Particle& b) {
    const float av[9] = {a.x, a.y, a.z, a.vx, a.vy, a.vz, a.size, a.left, a.top};
    const float bv[9] = {b.x, b.y, b.z, b.vx, b.vy, b.vz, b.size, b.left, b.top};
    const char* names[9] = {"PosX", "PosY", "PosZ", "VelX", "VelY", "VelZ", "DrawSize", "ScreenLeft", "ScreenTop"};
    for (int k = 0; k < 9; ++k)
        if (bits(av[k]) != bits(bv[k]))
            return ::testing::AssertionFailure() << names[k] << ": code " << av[k] << ", steps " << bv[k];
    return ::testing::AssertionSuccess();
}

float uniform(float lo, float hi) { return lo + (hi - lo) * platform::rnd(); }

// A particle of size s somewhere in or around vessel (left, surface, height):
// a mix of plain random places and the special ones.
Particle randomParticle(const Scene& sc, float s, const vesmora::Vessel& v) {
    const float inner = sc.R - s / 2;
    const float kind = platform::rnd();
    float radius;
    if (kind < 0.3f)
        radius = uniform(0, inner);
    else if (kind < 0.6f)
        radius = inner + uniform(-3, 3);  // at the wall
    else if (kind < 0.8f)
        radius = inner + uniform(0, 400);  // beyond it
    else if (kind < 0.9f)
        radius = inner * (1 + (platform::rnd() - 0.5f) * 1e-6f);  // within a few ulps of it
    else
        radius = 0;
    const float angle = platform::rnd() < 0.1f ? static_cast<float>(kPi / 2 * std::floor(4 * platform::rnd()))
                                               : uniform(0, static_cast<float>(2 * kPi));
    Particle p{};
    p.x = static_cast<float>(v.left + sc.R + radius * platform::maths::cos(angle) - s / 2);
    p.z = static_cast<float>(sc.R + radius * platform::maths::sin(angle) - s / 2);
    if (platform::rnd() < 0.05f) p.x = v.left + sc.R - s / 2;  // centre straight in front of or behind the axis
    const float floorY = v.surface + v.height - s;
    const float where = platform::rnd();
    p.y = where < 0.15f ? v.surface : where < 0.3f ? floorY : uniform(v.surface - 150, v.surface + v.height + 150);
    const float fast = platform::rnd() < 0.5f ? 120.0f : 8.0f;
    p.vx = platform::rnd() < 0.05f ? 0.0f : uniform(-fast, fast);
    p.vy = platform::rnd() < 0.05f ? 0.0f : uniform(-fast, fast);
    p.vz = platform::rnd() < 0.05f ? 0.0f : uniform(-fast, fast);
    return p;
}

class WallStepReference : public ::testing::TestWithParam<float> {};

TEST_P(WallStepReference, EveryBranchGivesExactlyWhatTheStepsGive) {
    platform::random().seed(21);
    auto program = startedSimulator(GetParam());
    vesmora::Separacio& f = program->main;
    vesmora::World& w = program->world;
    f.solidItem(1).click();  // creates the 600 circles
    const Scene sc{f.BeakerRadius, w.SceneDepth, w.ObliqueLength, w.ObliqueAngle};
    const float s = w.Diameter;
    const std::vector<vesmora::Vessel> vessels = {
        {f.BeakerLeft, f.BeakerSurfaceY, w.LiquidHeight},
        {f.FunnelLeft, f.FunnelSurfaceY, 950},
        {f.ReceiverLeft, f.ReceiverSurfaceY, 1900},
        {f.ReceiverLeft, f.ReceiverSurfaceY, 0},
    };
    int clamps = 0, reflections = 0;
    for (size_t v = 0; v < vessels.size(); ++v) {
        const vesmora::Vessel& vessel = vessels[v];
        for (int n = 0; n < 6000; ++n) {
            const int i = n % 343;
            Particle ref = randomParticle(sc, s, vessel);
            store(w, i, ref);
            // A few steps in a row: sliding along the wall, turning at the surface.
            for (int step = 0; step < 4; ++step) {
                const float vxBefore = ref.vx;
                Polar polar{};
                const bool clamped = referenceWallStep(sc, ref, polar, s, vessel.left, vessel.surface, vessel.height);
                vesmora::WallStep(f, f.Cercle, i, s, vessel.left, vessel.surface, vessel.height);
                const Particle got = load(w, i);
                ASSERT_TRUE(sameBits(got, ref)) << "vessel " << v << ", particle " << n << ", step " << step;
                ASSERT_EQ(f.Cercle[i].left(), ref.left);
                ASSERT_EQ(f.Cercle[i].top(), ref.top);
                ASSERT_EQ(f.Cercle[i].width(), ref.size);
                ASSERT_EQ(f.Cercle[i].height(), ref.size);
                if (clamped) {
                    ++clamps;
                    ASSERT_EQ(bits(f.PolarDX), bits(polar.dx));
                    ASSERT_EQ(bits(f.PolarDZ), bits(polar.dz));
                    ASSERT_EQ(bits(f.PolarRadius), bits(polar.radius));
                    ASSERT_EQ(bits(f.PolarAngle), bits(polar.angle)) << "vessel " << v << ", particle " << n;
                }
                reflections += vxBefore != ref.vx;
            }
        }
    }
    // The random places reach every branch many times.
    EXPECT_GT(clamps, 10000);
    EXPECT_GT(reflections, 10000);
}

TEST_P(WallStepReference, PolarPositionAndReflectionGiveExactlyWhatTheStepsGive) {
    platform::random().seed(33);
    auto program = startedSimulator(GetParam());
    vesmora::Separacio& f = program->main;
    vesmora::World& w = program->world;
    const Scene sc{f.BeakerRadius, w.SceneDepth, w.ObliqueLength, w.ObliqueAngle};
    const float s = w.Diameter;
    const vesmora::Vessel beaker{f.BeakerLeft, f.BeakerSurfaceY, w.LiquidHeight};
    for (int n = 0; n < 20000; ++n) {
        Particle ref = randomParticle(sc, s, beaker);
        store(w, 5, ref);
        vesmora::PolarPosition(f, 5, s, beaker.left);
        const Polar polar = referencePolar(sc, ref, s, beaker.left);
        ASSERT_EQ(bits(f.PolarDX), bits(polar.dx)) << n;
        ASSERT_EQ(bits(f.PolarDZ), bits(polar.dz)) << n;
        ASSERT_EQ(bits(f.PolarRadius), bits(polar.radius)) << n;
        ASSERT_EQ(bits(f.PolarAngle), bits(polar.angle)) << n;
        // The reflection is asked with the centre in the position.
        ref.x += s / 2;
        ref.z += s / 2;
        if (ref.x - beaker.left - sc.R == 0 && ref.z - sc.R == 0) continue;
        store(w, 5, ref);
        referenceReflect(sc, ref, beaker.left);
        vesmora::ReflectAtWall(f, 5, beaker.left);
        ASSERT_EQ(bits(w.VelX[5]), bits(ref.vx)) << n;
        ASSERT_EQ(bits(w.VelZ[5]), bits(ref.vz)) << n;
    }
}

// Step 3 of the tick as written: the shuffle with its own draws, the saved
// velocities handed out again, the vessel chosen by position, the wall step.
TEST_P(WallStepReference, MotionBlockGivesExactlyWhatTheStepsGive) {
    platform::random().seed(44);
    auto program = startedSimulator(GetParam());
    vesmora::Separacio& f = program->main;
    vesmora::World& w = program->world;
    f.solidItem(1).click();
    const Scene sc{f.BeakerRadius, w.SceneDepth, w.ObliqueLength, w.ObliqueAngle};
    const float s = w.Diameter;
    f.FunnelLiquidHeight = 950;
    f.ReceiverLiquidHeight = 1900;
    const vesmora::Vessel vessels[3] = {{f.BeakerLeft, f.BeakerSurfaceY, w.LiquidHeight},
                                        {f.FunnelLeft, f.FunnelSurfaceY, f.FunnelLiquidHeight},
                                        {f.ReceiverLeft, f.ReceiverSurfaceY, f.ReceiverLiquidHeight}};
    const int n = 200;
    for (int k = 0; k < n; ++k) {
        f.ReleaseOrder[k] = f.DissolvedList[k] = static_cast<int16_t>(342 - k);
        store(w, 342 - k, randomParticle(sc, s, vessels[k % 3]));
    }
    f.DissolvedCount = n;
    for (int t = 0; t < 30; ++t) {
        // The transcription first, on copies, from the same draws.
        const uint32_t seed = 1000 + t;
        platform::random().seed(seed);
        std::vector<int16_t> in(f.DissolvedList.begin(), f.DissolvedList.begin() + n), out = in;
        for (int i = 0; i < n; ++i) {
            const int j = static_cast<int>(std::floor((n - i) * platform::rnd()));
            std::swap(out[n - i - 1], out[j]);
        }
        std::vector<Particle> ref(343);
        for (int k = 0; k < 343; ++k) ref[k] = load(w, k);
        std::vector<Particle> saved = ref;
        for (int k = 0; k < n; ++k) {
            const int pi = f.ReleaseOrder[k], q = out[k];
            ref[pi].vx = saved[q].vx, ref[pi].vy = saved[q].vy, ref[pi].vz = saved[q].vz;
            vesmora::Vessel v = vessels[2];
            if (ref[pi].x < f.ReceiverLeft)
                v = vessels[0];
            else if (ref[pi].y < f.ReceiverSurfaceY)
                v = vessels[1];
            Polar polar{};
            referenceWallStep(sc, ref[pi], polar, s, v.left, v.surface, v.height);
        }

        platform::random().seed(seed);
        vesmora::MoveDissolvedParticles(f, f.Cercle);
        for (int k = 0; k < 343; ++k) ASSERT_TRUE(sameBits(load(w, k), ref[k])) << "tick " << t << ", particle " << k;
    }
}

INSTANTIATE_TEST_SUITE_P(ThreeScreens, WallStepReference, ::testing::Values(kSmallScreen, kMiddleScreen, kLargeScreen));

}  // namespace
