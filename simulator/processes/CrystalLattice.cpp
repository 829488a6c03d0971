// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrystalLattice.h"

#include "simulator/core/Projection.h"
#include "simulator/drawing/SceneBox.h"

namespace vesmora {

// Layers of CrystalCellsX × CrystalCellsZ from the floor up, each filled row
// by row from the front, each row from left to right.
CrystalCell CrystalCellOf(const SeparacioData& f, int m) {
    const int across = f.CrystalCellsX, layer = f.CrystalCellsX * f.CrystalCellsZ;
    return {m % across, m / layer, (m % layer) / across};
}

void PutOnLattice(SeparacioData& f, int first, int m, int target, float size) {
    World& w = f.world;
    const CrystalCell c = CrystalCellOf(f, m);
    const double L = w.LatticeSpacing, centring = (L - 1) / 2, P = size * 1.9 / 2;
    w.PosX[target] = static_cast<float>(w.PosX[first] + (c.cx * L - centring) * P);
    w.PosY[target] = static_cast<float>(w.PosY[first] - (c.cy * L - centring) * P);
    w.PosZ[target] = static_cast<float>(w.PosZ[first] + (c.cz * L - centring) * P);
}

void PlaceInCrystal(SceneBox& f, int first, int k, float size, float offsetY) {
    World& w = f.world;
    PutOnLattice(f, first, k - first, k, size);
    ObliqueProjection(w).projectAtOwnSize(w, k, size);
    w.ScreenTop[k] = w.ScreenTop[k] + offsetY;
    f.Cercle[k].move(w.ScreenLeft[k], w.ScreenTop[k], w.DrawSize[k], w.DrawSize[k]);
}

}  // namespace vesmora
