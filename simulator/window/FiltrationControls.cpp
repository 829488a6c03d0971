// SPDX-License-Identifier: GPL-3.0-or-later
#include "FiltrationControls.h"

#include <initializer_list>

#include "Separacio.h"
#include "simulator/processes/Filtration.h"

namespace vesmora {

void SFiltracio_Click(Separacio& f) {
    f.mnuMD.setEnabled(false);
    f.mnuSeparacio.setEnabled(false);
    f.cmdEmbut.show();
    // After a stir the button waits for the grains to settle.
    if (f.MixState == 0) f.cmdEmbut.setEnabled(true);
    for (platform::Control* c : std::initializer_list<platform::Control*>{&f.lblTemp, &f.lblTempMin, &f.lblTempMax,
                                                                          &f.VScrollTemp, &f.txtTemp})
        c->hide();
    f.lblMescla.setCaption("Filtració");
    f.lblPropietats.setCaption(f.TextFiltration);
    SetUpFiltration(f);
}

void cmdEmbut_Click(Separacio& f) {
    f.cmdEmbut.setEnabled(false);
    StartPour(f);
}

void FiltrationStep(Separacio& f) {
    DrainStep(f);
    // Set at every drain tick, so the end of a stir cannot leave it enabled.
    f.cmdEmbut.setEnabled(f.PourCount < 4 && !f.FiltrationOn);
}

}  // namespace vesmora
