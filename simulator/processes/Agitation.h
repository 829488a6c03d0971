#pragma once

namespace vesmora {

class Separacio;
struct SceneBox;

// Step 4 of the tick: after an agitation the bound particles in the main
// beaker sink half a diameter a tick until none of them is above the floor.
void SettleStep(SceneBox& f);
// Step 5 of the tick: one tick of the agitation. Throws the particles about,
// makes the liquid shimmer, and after five seconds hands over to settling.
void AgitationTick(Separacio& f);
// Puts every particle of the solid that is in or near the main beaker at a
// random place in its liquid; velocities and states are kept.
void AgitateStep(SceneBox& f);

}  // namespace vesmora
