#pragma once

namespace vesmora {

class Separacio;

// Step 6 of the tick: the liquid evaporates to dryness.
void EvaporationStep(Separacio& f);

}  // namespace vesmora
