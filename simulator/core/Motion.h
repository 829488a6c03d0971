#pragma once
#include <cstdint>

namespace vesmora {

class Separacio;

// A vessel for the wall step: an upright cylinder of radius BeakerRadius whose
// left wall is at `left`, with its liquid surface at world y `surface` and a
// liquid column `height` deep.
struct Vessel {
    float left, surface, height;
};

// Step 3 of the tick: the dissolved particles exchange their velocities at
// random, then each moves one wall step in the vessel where it is.
void MoveDissolvedParticles(Separacio& f);
// The vessel that particle p is in: the main beaker left of the receiving
// vessel, else the funnel above its liquid surface, else the receiving vessel.
Vessel ChooseVessel(const Separacio& f, int p);

// ShuffleOut[0..n-1] becomes a random permutation of ShuffleIn[0..n-1].
void ShuffleIndices(Separacio& f, int16_t n);
// Moves particle i of size s one tick inside vessel v, bouncing at the liquid
// surface, the floor and the wall, and redraws its circle.
void WallStep(Separacio& f, int i, float s, float left, float surface, float height);
// Mirrors the horizontal velocity of particle i, whose position holds its
// centre, at the wall of the vessel whose left wall is at `left`.
void ReflectAtWall(Separacio& f, int i, float left);
// Polar coordinates of the centre of particle i (size s) about the axis of the
// vessel whose left wall is at `left`, into PolarDX, PolarDZ, PolarRadius, PolarAngle.
void PolarPosition(Separacio& f, int i, float s, float left);
// Exchanges the positions of particles a and b, marks a bound and redraws both.
void SwapParticles(Separacio& f, int a, int b);

}  // namespace vesmora
