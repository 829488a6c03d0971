/*
 * Defines the timer handler, whose empty body leaves the window unchanged.
 */
#include "Tick.h"

#include "simulator/window/Separacio.h"

namespace vesmora {

void tmrRellotge_Timer(Separacio&) {}

}  // namespace vesmora
