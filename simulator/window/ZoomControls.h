// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// "Zoom cristall 1" / "Anular Zoom1" and the same for crystal 2: shows or
// hides the enlarged copy of the crystal.
void cmdZoom1_Click(Separacio& f);
void cmdZoom2_Click(Separacio& f);

}  // namespace vesmora
