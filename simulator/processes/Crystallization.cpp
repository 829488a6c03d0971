#include "Crystallization.h"

namespace vesmora {

// Empty until the process is built; the tick already calls it in its place.
void EvaporateToLevelStep(Separacio&) {}
void CrystalGrowthStep(Separacio&) {}

}  // namespace vesmora
