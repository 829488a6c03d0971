#pragma once

namespace vesmora {

class Separacio;

// Step 11 of the tick: one pour of the mixture into the funnel.
void PourStep(Separacio& f);
// Step 12 of the tick: the filtrate flows through the filter.
void FiltrationStep(Separacio& f);

}  // namespace vesmora
