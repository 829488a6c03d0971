#include "Filtration.h"

namespace vesmora {

// Empty until the process is built; the tick already calls it in its place.
void PourStep(Separacio&) {}
void FiltrationStep(Separacio&) {}

}  // namespace vesmora
