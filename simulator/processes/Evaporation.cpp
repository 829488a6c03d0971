#include "Evaporation.h"

namespace vesmora {

// Empty until the process is built; the tick already calls it in its place.
void EvaporationStep(Separacio&) {}

}  // namespace vesmora
