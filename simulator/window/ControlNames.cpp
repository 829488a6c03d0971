// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlNames.h"

#include "Chronometer.h"
#include "Separacio.h"

namespace vesmora {

void DescribeControls(Separacio& f) {
    f.Caja.setAccessibleName("Escena");
    f.Caja.setAccessibleDescription(
        "Vista obliqua del vas de precipitats amb l'aigua i les partícules del sòlid, on es fan la dissolució i "
        "la separació de la mescla.");
    f.picPropietats.setAccessibleName("Explicació del procés");
    f.picCrono.setAccessibleName("Cronòmetre");
    ShowStartOrStop(f);
    // Labels that show a value are named by it, and by these while they are empty.
    f.lblSolid.setAccessibleName("Tipus de sòlid");
    f.lblMescla.setAccessibleName("Tipus de mescla");
    f.lblMinuts.setAccessibleName("Minuts");
    f.lblSegons.setAccessibleName("Segons");
    f.lblCent.setAccessibleName("Centèsimes de segon");
    for (platform::Label* l : {&f.lblMinuts, &f.lblSegons, &f.lblCent})
        l->setAccessibleDescription(l->accessibleName());
    f.VScrollTemp.setAccessibleName("Temperatura");
    f.VScrollTemp.setAccessibleDescription("Temperatura de l'aigua: 70 °C a dalt, 20 °C a baix.");
    f.txtTemp.setAccessibleName("Temperatura en °C");
    f.VScrollLiquid.setAccessibleName("Líquid que es deixa");
    f.VScrollLiquid.setAccessibleDescription(
        "Evaporació prèvia a la cristal·lització: tot el líquid a dalt, la part més petita a baix.");
    f.txtNombreP.setAccessibleName("Nombre de partícules");
    f.txtNombrePL.setAccessibleName("Partícules dissoltes");
    f.txtNombrePS0.setAccessibleName("Partícules del cristall 1");
    f.txtNombrePS1.setAccessibleName("Partícules del cristall 2");
    f.Ajuda.txtAjuda.setAccessibleName("Text de l'ajuda");

    // The temperature before the solid, then the processes' buttons and bars
    // in the order of their stages, the zooms, and the chronometer.
    platform::Control* order[] = {&f.VScrollTemp, &f.cmdEmbut, &f.cmdEscalfa, &f.VScrollLiquid, &f.cmdEvapora,
                                  &f.cmdCristal,  &f.cmdZoom1, &f.cmdZoom2,   &f.cmdIniciCrono, &f.cmdTancarCrono};
    for (int i = 0; i < static_cast<int>(std::size(order)); ++i) order[i]->setTabIndex(i);

    // The usual key for help, beside the menu's access key.
    f.mnuAjuda.setShortcut("F1");
}

}  // namespace vesmora
