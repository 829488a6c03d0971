// SPDX-License-Identifier: GPL-3.0-or-later
#include "FallReleaseControls.h"

#include "Separacio.h"
#include "simulator/processes/FallRelease.h"

namespace vesmora {

void ReleaseStep(Separacio& f) {
    if (!ReleaseOneParticle(f)) return;
    // Choosing crystallization closed this menu, and the release started by its heating also ends
    // here, so it must stay closed.
    if (!f.CrystallizationSetup) f.mnuSeparacio.setEnabled(true);
    f.AccionsAgitar.setEnabled(true);
}

}  // namespace vesmora
