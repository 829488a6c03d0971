// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// "Filtració": sets up the funnel with its filter above an empty receiving
// vessel, to the right of the beaker; this mixture gets no other separation.
void SFiltracio_Click(Separacio& f);
// "Emplenar l'embut": the next tick pours a quarter of the liquid into the funnel.
void cmdEmbut_Click(Separacio& f);
// Step 12 of the tick: the filtrate flows through the filter.
void FiltrationStep(Separacio& f);

}  // namespace vesmora
