#pragma once

namespace vesmora {

class Separacio;
struct SeparacioData;

// The lowest y the top edge of a particle resting on the main beaker's floor
// may have.
float FloorLimit(const SeparacioData& f);
// Step 1 of the tick: lowers the falling block by two diameters in the air
// and one in the liquid; at the floor shuffles the release order, gives every
// particle a velocity and starts the release.
void BlockFallStep(Separacio& f);
// Step 2 of the tick: one more particle passes into solution, or the release
// ends and the separation menu and the agitation become available.
void ReleaseStep(Separacio& f);

}  // namespace vesmora
