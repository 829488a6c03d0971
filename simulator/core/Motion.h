#pragma once
#include <cmath>
#include <cstdint>

#include "World.h"
#include "platform/model/Maths.h"

namespace platform {
class ShapeArray;
}

namespace vesmora {

struct SeparacioData;

// ProjectParticle with the cosine and sine of the oblique angle computed once,
// for the loops that project every dissolved particle in a tick. Gives
// exactly what ProjectParticle gives: the same expressions in the same
// precision.
struct ObliqueProjection {
    explicit ObliqueProjection(const World& w)
        : cosAngle(platform::maths::cos(static_cast<double>(w.ObliqueAngle))),
          sinAngle(platform::maths::sin(static_cast<double>(w.ObliqueAngle))) {}

    void project(World& w, int i, float s, float sDivisor) const {
        w.DrawSize[i] = sizeAtDepth(w, i, s);
        place(w, i, sDivisor);
    }
    // The circle size at the particle's depth first, then the projection with
    // that new size in the divisor.
    void projectAtOwnSize(World& w, int i, float s) const {
        w.DrawSize[i] = sizeAtDepth(w, i, s);
        place(w, i, w.DrawSize[i]);
    }

    double cosAngle, sinAngle;

private:
    static float sizeAtDepth(const World& w, int i, float s) {
        return static_cast<float>(s * std::fabs(1.0 - 0.1 * w.PosZ[i] / (w.SceneDepth - s)));
    }
    void place(World& w, int i, float sDivisor) const {
        const float d = static_cast<float>(static_cast<double>(w.PosZ[i]) / (w.SceneDepth - sDivisor));
        w.ScreenLeft[i] = static_cast<float>(w.PosX[i] + d * w.ObliqueLength * cosAngle);
        w.ScreenTop[i] = static_cast<float>(w.PosY[i] - d * w.ObliqueLength * sinAngle);
    }
};

// A vessel for the wall step: an upright cylinder of radius BeakerRadius whose
// left wall is at `left`, with its liquid surface at world y `surface` and a
// liquid column `height` deep.
struct Vessel {
    float left, surface, height;
};

// Step 3 of the tick: the dissolved particles exchange their velocities at
// random, then each moves one wall step in the vessel where it is.
void MoveDissolvedParticles(SeparacioData& f, platform::ShapeArray& Cercle);
// The vessel that particle p is in: the main beaker left of the receiving
// vessel, else the funnel above its liquid surface, else the receiving vessel.
Vessel ChooseVessel(const SeparacioData& f, int p);

// ShuffleOut[0..n-1] becomes a random permutation of ShuffleIn[0..n-1].
void ShuffleIndices(SeparacioData& f, int16_t n);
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
