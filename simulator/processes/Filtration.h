#pragma once

namespace vesmora {

class Separacio;
struct SceneBox;

// "Filtració": sets up the funnel with its filter above an empty receiving
// vessel, to the right of the beaker; this mixture gets no other separation.
void SFiltracio_Click(Separacio& f);
// "Emplenar l'embut": the next tick pours a quarter of the liquid into the funnel.
void cmdEmbut_Click(Separacio& f);
// Step 11 of the tick: one pour of the mixture into the funnel.
void PourStep(SceneBox& f);
// Step 12 of the tick: the filtrate flows through the filter.
void FiltrationStep(Separacio& f);

}  // namespace vesmora
