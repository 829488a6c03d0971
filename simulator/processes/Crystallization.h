#pragma once

namespace vesmora {

class Separacio;
struct SceneBox;
struct SeparacioData;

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
// Step 8 of the tick: the two crystals grow.
void CrystalGrowthStep(Separacio& f);

// The lattice cell of the m-th particle of a crystal: across, layer, depth.
struct CrystalCell {
    int cx, cy, cz;
};
CrystalCell CrystalCellOf(const SeparacioData& f, int m);
// Sets the world position of particle `target` to the cell of the m-th
// particle of the crystal whose nucleus is `first`, at pitch size × 1.9 / 2.
void PutOnLattice(SeparacioData& f, int first, int m, int target, float size);
// Puts particle k on the lattice of the crystal whose nucleus is f, with the
// pitch size × 1.9 / 2, projects it and redraws its circle, offsetY twips
// lower on the screen. The circle's visibility is left as it is.
void PlaceInCrystal(SceneBox& f, int first, int k, float size, float offsetY);

}  // namespace vesmora
