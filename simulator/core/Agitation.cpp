#include "Agitation.h"

namespace vesmora {

// Empty until the process is built; the tick already calls it in its place.
void SettleStep(Separacio&) {}
void AgitateStep(Separacio&) {}

}  // namespace vesmora
