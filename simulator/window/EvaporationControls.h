// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// "Evaporacio": the liquid of the main beaker will evaporate down to one
// particle diameter; this mixture gets no other separation.
void SEvaporacio_Click(Separacio& f);
// Step 6 of the tick: the level falls half a diameter; at the target the
// rest of the liquid is painted as glass and the main timer stops.
void EvaporationStep(Separacio& f);

}  // namespace vesmora
