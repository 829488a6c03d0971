// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// Puts the simulator into its initial situation: layout, no circles, reset
// colours, flags and menus, the scene redrawn with the main beaker alone.
void ResetScene(Separacio& f);

}  // namespace vesmora
