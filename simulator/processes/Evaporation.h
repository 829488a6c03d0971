// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

struct SceneBox;

// One tick of the evaporation: the level falls half a diameter; at the target
// the rest of the liquid is painted as glass and it returns true (dry).
bool EvaporateOneStep(SceneBox& f);

}  // namespace vesmora
