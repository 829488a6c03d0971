// SPDX-License-Identifier: GPL-3.0-or-later
#include "AgitationControls.h"

#include "Separacio.h"
#include "simulator/processes/Agitation.h"

namespace vesmora {

void AccionsAgitar_Click(Separacio& f) {
    f.AgitationStart = 0;
    f.MixState = 1;
    f.cmdCristal.setEnabled(false);
    f.cmdEmbut.setEnabled(false);
}

void AgitationTick(Separacio& f) {
    if (!AgitationStep(f)) return;
    // The click disabled both buttons whatever the setup, so the funnel button returns only if
    // filtration was chosen, while cmdCristal returns in either case.
    if (f.FiltrationSetup) f.cmdEmbut.setEnabled(true);
    f.cmdCristal.setEnabled(true);
}

}  // namespace vesmora
