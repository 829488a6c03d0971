// SPDX-License-Identifier: GPL-3.0-or-later
#include "Agitation.h"

#include <cmath>

#include "FallRelease.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Maths.h"
#include "platform/toolkit/Twips.h"
#include "simulator/core/Projection.h"
#include "simulator/drawing/Scene.h"
#include "simulator/drawing/SceneBox.h"

namespace vesmora {

namespace {

constexpr double kAgitationSeconds = 5;
constexpr int kCalmBlue = 200, kShimmerBlue = 150;

// Particles further right than this are in the filtration apparatus.
float agitationLimitX(const SeparacioData& f) { return 2 * f.BeakerRadius + f.BeakerLeft + 10 * f.world.LengthUnit; }

}  // namespace

void AgitateStep(SceneBox& f) {
    World& w = f.world;
    // The generator is seeded once for the process and keeps its running
    // state, so there is nothing to re-seed here.
    const float limit = agitationLimitX(f);
    const float half = w.Diameter / 2;
    // The solid's particles are 0..SolidCount-1, which is SolidCountSetting.
    for (int i = 0; i < w.SolidCount; ++i) {
        if (!(w.PosX[i] < limit)) continue;
        // A uniform radius, so the particles crowd towards the axis.
        f.PolarRadius = (f.BeakerRadius - half) * platform::rnd();
        f.PolarAngle = static_cast<float>(360 * platform::rnd() * platform::kPi / 180);
        w.PosX[i] = static_cast<float>(f.BeakerLeft + f.BeakerRadius +
                                       f.PolarRadius * platform::maths::cos(double(f.PolarAngle)) - half);
        w.PosZ[i] =
            static_cast<float>(f.PolarRadius * platform::maths::sin(double(f.PolarAngle)) + f.BeakerRadius - half);
        w.PosY[i] = std::floor((w.LiquidHeight - w.Diameter - 1) * platform::rnd()) + f.BeakerSurfaceY;
        PlaceCircleKeepingSize(f, f.Cercle, i);
    }
}

bool AgitationStep(SceneBox& f) {
    if (f.AgitationStart == 0) f.AgitationStart = platform::clock().seconds();
    AgitateStep(f);
    f.LiquidColor.b = f.LiquidColor.b == kCalmBlue ? kShimmerBlue : kCalmBlue;
    // The clock is monotonic: the five seconds hold across midnight.
    const float elapsed = static_cast<float>(platform::clock().seconds() - f.AgitationStart);
    const bool over = elapsed > kAgitationSeconds;
    if (over) {
        f.MixState = 2;
        f.LiquidColor.b = kCalmBlue;
    }
    DrawBeaker(f);
    return over;
}

void SettleStep(SceneBox& f) {
    World& w = f.world;
    f.MixState = 0;
    const float floor = FloorLimit(f);
    // A particle stops at its first place at or below the floor limit.
    for (int i = 0; i < w.SolidCount; ++i) {
        if (w.ParticleState[i] != -1 || !(floor > w.PosY[i]) || !(w.PosX[i] < f.ReceiverLeft)) continue;
        w.PosY[i] += w.Diameter / 2;
        PlaceCircleKeepingSize(f, f.Cercle, i);
        f.MixState = 2;
    }
}

}  // namespace vesmora
