// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlNames.h"

#include "Models.h"
#include "Optim_Boles.h"

namespace lumaret {

// Gives the controls of the launcher's two windows their accessible names and descriptions, with
// one overload for each window. Each window calls its own from its constructor, once its controls
// exist.
void DescribeControls(Models& m) {
    m.Caja.setAccessibleName("Partícules en moviment");
    m.Caja.setAccessibleDescription("Partícules que es mouen i xoquen entre elles, com en el model cineticomolecular.");
    for (platform::Label* bar : {&m.shpBarra1, &m.shpBarra2, &m.shpBarra3}) bar->setAccessibleName("Barra decorativa");
    m.picSobre.setAccessibleName("Sobre aquest treball");
    m.picRecom.setAccessibleName("Recomanacions d'ús");
    m.cmdSobre.setAccessibleDescription("Tanca el panell sobre aquest treball.");
    m.cmdRecom.setAccessibleDescription("Tanca les recomanacions d'ús.");
    m.lblSubtitol.setAccessibleDescription("Inicia el model.");
    m.lblFi.setAccessibleDescription("Surt del programa.");
    // The caption changes with the outcome, so the name says what kind of text it is.
    m.lblCalibratge.setAccessibleName("Resultat de la calibració");
}

void DescribeControls(Optim_Boles& o) {
    o.Caja.setAccessibleName("Partícules del calibratge");
    // The caption is just a row of the letter n, drawn as squares, and says nothing when read out.
    o.lblPunts.setAccessibleDescription("Progrés del calibratge: un quadrat per cada mesura superada.");
    o.lblProgres.setAccessibleName("Prova del calibratge en curs");
}

}  // namespace lumaret
