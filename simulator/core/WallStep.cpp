// SPDX-License-Identifier: GPL-3.0-or-later
#include "WallStep.h"

#include <cmath>

#include "Projection.h"
#include "SeparacioData.h"
#include "WallStepCore.h"
#include "platform/toolkit/ShapeArray.h"
#include "platform/toolkit/Twips.h"

namespace vesmora {

namespace {

// Projects particle i at size s with its new circle size in the divisor, as
// the wall step and the swap do; the circle follows.
void projectAndDraw(SeparacioData& f, platform::ShapeArray& Cercle, const ObliqueProjection& projection, int i,
                    float s) {
    World& w = f.world;
    // The projection has to come first, because it stores the size and screen position that the
    // circle is moved to.
    projection.projectAtOwnSize(w, i, s);
    Cercle[i].move(w.ScreenLeft[i], w.ScreenTop[i], w.DrawSize[i], w.DrawSize[i]);
}

}  // namespace

// All in single precision: no double constant enters the differences.
void PolarPosition(SeparacioData& f, int i, float s, float left) {
    const World& w = f.world;
    const float R = f.BeakerRadius;
    // Adding s / 2 turns the stored corner into the centre. With R = 2000, left = 200 and s = 64,
    // a corner at X = 2168 gives 0, on the axis. Depth is counted from the vessel itself, so left
    // does not enter PolarDZ.
    f.PolarDX = w.PosX[i] - R - left + s / 2;
    f.PolarDZ = w.PosZ[i] - R + s / 2;
    f.PolarRadius = wallstep::polarRadius(f.PolarDX, f.PolarDZ);
    f.PolarAngle = wallstep::polarAngle(f.PolarDX, f.PolarDZ);
}

void ReflectAtWall(SeparacioData& f, int i, float left) {
    World& w = f.world;
    // No half size is added, as the position must already hold the centre. For a centre straight
    // to the right of the axis, VelX changes sign and VelZ stays.
    wallstep::reflect(w.PosX[i] - left - f.BeakerRadius, w.PosZ[i] - f.BeakerRadius, w.VelX[i], w.VelZ[i]);
}

void WallStep(SeparacioData& f, platform::ShapeArray& Cercle, int i, float s, float left, float surface, float height) {
    WallStep(f, Cercle, ObliqueProjection(f.world), i, s, left, surface, height);
}

void WallStep(SeparacioData& f, platform::ShapeArray& Cercle, const ObliqueProjection& projection, int i, float s,
              float left, float surface, float height) {
    World& w = f.world;
    const WallStepSizes sizes(f, s);
    // The move stores the new position, which the projection then reads.
    MoveInVessel(f, sizes, i, w.VelX[i], w.VelY[i], w.VelZ[i], {left, surface, height});
    ProjectInVessel(w, Cercle[i], projection, sizes, i);
}

void SwapParticles(SeparacioData& f, platform::ShapeArray& Cercle, int a, int b) {
    World& w = f.world;
    std::swap(w.PosX[a], w.PosX[b]);
    std::swap(w.PosY[a], w.PosY[b]);
    std::swap(w.PosZ[a], w.PosZ[b]);
    // Velocities and the state of b stay with their indices; the exchange covers positions alone.
    w.ParticleState[a] = -1;
    const ObliqueProjection projection(w);
    projectAndDraw(f, Cercle, projection, a, w.Diameter);
    projectAndDraw(f, Cercle, projection, b, w.Diameter);
}

}  // namespace vesmora
