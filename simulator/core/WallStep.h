// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include "Projection.h"

namespace platform {
class ShapeArray;
}

namespace vesmora {

struct SeparacioData;

// Moves particle i of size s one tick inside vessel v, bouncing at the liquid
// surface, the floor and the wall, and redraws its circle.
void WallStep(SeparacioData& f, platform::ShapeArray& Cercle, int i, float s, float left, float surface, float height);
void WallStep(SeparacioData& f, platform::ShapeArray& Cercle, const ObliqueProjection& projection, int i, float s,
              float left, float surface, float height);
// Mirrors the horizontal velocity of particle i, whose position holds its
// centre, at the wall of the vessel whose left wall is at `left`.
void ReflectAtWall(SeparacioData& f, int i, float left);
// Polar coordinates of the centre of particle i (size s) about the axis of the
// vessel whose left wall is at `left`, into PolarDX, PolarDZ, PolarRadius, PolarAngle.
// (The wall step sets PolarAngle only when it puts a particle back on the wall.)
void PolarPosition(SeparacioData& f, int i, float s, float left);
// Exchanges the positions of particles a and b, marks a bound and redraws both.
void SwapParticles(SeparacioData& f, platform::ShapeArray& Cercle, int a, int b);

}  // namespace vesmora
