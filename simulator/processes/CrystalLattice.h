// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

struct SceneBox;
struct SeparacioData;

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
