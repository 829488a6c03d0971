#include "AgitationControls.h"

#include "Separacio.h"
#include "simulator/processes/Agitation.h"

namespace vesmora {

void AgitationTick(Separacio& f) {
    if (!AgitationStep(f)) return;
    if (f.FiltrationSetup) f.cmdEmbut.setEnabled(true);
    f.cmdCristal.setEnabled(true);
}

}  // namespace vesmora
