// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class CSolido;
struct SceneBox;
struct SeparacioData;

// The lowest y the top edge of a particle resting on the main beaker's floor
// may have.
float FloorLimit(const SeparacioData& f);
// Step 1 of the tick: lowers the falling block by two diameters in the air
// and one in the liquid; at the floor shuffles the release order, gives every
// particle a velocity and starts the release. `block` is the block's object,
// when there is one.
void BlockFallStep(SceneBox& f, CSolido* block);
// One more particle passes into solution, or the release ends (true).
bool ReleaseOneParticle(SeparacioData& f);

}  // namespace vesmora
