// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {
class ShapeArray;
}

namespace vesmora {

struct SeparacioData;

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

}  // namespace vesmora
