// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// "Cristal·lització": the three stages' buttons, the liquid-level scroll bar
// and the theory text are shown; only "Escalfament" can be pressed at first.
void SCristalitzacio_Click(Separacio& f);
// "Escalfament": the rest of the solid dissolves, one particle a tick.
void cmdEscalfa_Click(Separacio& f);
// "Evaporació del líquid": the liquid will evaporate down to the level chosen
// on VScrollLiquid.
void cmdEvapora_Click(Separacio& f);
// "Cristal.lització": crystal growth starts and the zoom buttons appear.
void cmdCristal_Click(Separacio& f);

// Step 7 of the tick: the liquid evaporates down to the chosen level.
void EvaporateToLevelStep(Separacio& f);
// Step 8 of the tick: the two crystals grow, and the hidden boxes show the
// counts of the solid, the dissolved particles and the two crystals.
void CrystalGrowthStep(Separacio& f);
// Writes those counts into the hidden boxes.
void WriteHiddenCounts(Separacio& f);

}  // namespace vesmora
