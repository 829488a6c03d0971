#include "Zoom.h"

namespace vesmora {

// Empty until the process is built; the tick already calls it in its place.
void Zoom1Step(Separacio&) {}
void Zoom2Step(Separacio&) {}

}  // namespace vesmora
