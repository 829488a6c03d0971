// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

struct SceneBox;

// Step 4 of the tick: after an agitation the bound particles in the main
// beaker sink half a diameter a tick until none of them is above the floor.
void SettleStep(SceneBox& f);
// One tick of the agitation: throws the particles about and makes the liquid
// shimmer; after five seconds hands over to settling and returns true.
bool AgitationStep(SceneBox& f);
// Puts every particle of the solid that is in or near the main beaker at a
// random place in its liquid; velocities and states are kept.
void AgitateStep(SceneBox& f);

}  // namespace vesmora
