// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

struct SceneBox;

// One tick of the evaporation to the chosen level: while the liquid is above
// it, the level falls half a diameter, the scene is redrawn and it returns true.
bool EvaporateTowardsLevel(SceneBox& f);

}  // namespace vesmora
