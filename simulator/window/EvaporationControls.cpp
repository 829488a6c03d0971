// SPDX-License-Identifier: GPL-3.0-or-later
#include "EvaporationControls.h"

#include "Separacio.h"
#include "simulator/processes/Evaporation.h"

namespace vesmora {

void SEvaporacio_Click(Separacio& f) {
    f.mnuMD.setEnabled(false);
    f.mnuSeparacio.setEnabled(false);
    f.EvaporationOn = true;
    f.TargetLiquidHeight = f.world.Diameter;
    f.lblMescla.setCaption("Evaporació");
    f.lblPropietats.setCaption(f.TextEvaporation);
}

void EvaporationStep(Separacio& f) {
    if (EvaporateOneStep(f))
        // The dry state: nothing moves any more until a reset.
        f.tmrRellotge.setEnabled(false);
    else
        f.mnuSeparacio.setEnabled(false);
}

}  // namespace vesmora
