#pragma once

namespace vesmora {

class Separacio;

// Step 7 of the tick: the liquid evaporates down to the chosen level.
void EvaporateToLevelStep(Separacio& f);
// Step 8 of the tick: the two crystals grow.
void CrystalGrowthStep(Separacio& f);

}  // namespace vesmora
