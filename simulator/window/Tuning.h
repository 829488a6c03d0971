// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// "Nombre de partícules" > "Augmentar": one more particle a side, up to 7,
// and the block rebuilt on its plate.
void EinesPsolidA_Click(Separacio& f);
// "Nombre de partícules" > "Disminuir": one particle a side fewer, down to 4,
// and the block rebuilt on its plate.
void EinesPsolidD_Click(Separacio& f);
// "Diàmetre" > "Afinar (+)": the diameter one per cent larger while it is
// below 1.1 times the default, and the block rebuilt.
void EinesDiamAfAu_Click(Separacio& f);
// "Diàmetre" > "Afinar (-)": the diameter one per cent smaller while it is
// above 0.9 times the default, and the block rebuilt.
void EinesDiamAfDi_Click(Separacio& f);
// What every tuning command ends with: the scene drawn afresh, a new block on
// its plate and a new velocity for each of its particles.
void RebuildBlock(Separacio& f);

}  // namespace vesmora
