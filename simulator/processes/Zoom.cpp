// SPDX-License-Identifier: GPL-3.0-or-later
#include "Zoom.h"

#include "CrystalLattice.h"
#include "simulator/core/Projection.h"
#include "simulator/drawing/SceneBox.h"

namespace vesmora {

namespace {

// The copy of crystal particle k is circle k + SolidCount, a spare circle of
// the solid; a copy that would fall outside the circles is left out.
int CopyIndex(const SeparacioData& f, int k) { return k + f.world.SolidCount; }
bool HasCopyCircle(const SceneBox& f, int c) { return c < kCircleCount && c < kParticleSlots && f.Cercle.exists(c); }

}  // namespace

float ZoomSize(const SeparacioData& f) { return 4 * f.world.Diameter; }

void HideCopies(SceneBox& f, int first, int last) {
    for (int k = first; k <= last; ++k) {
        const int c = CopyIndex(f, k);
        if (HasCopyCircle(f, c)) f.Cercle[c].hide();
    }
}

void Zoom1Step(SceneBox& f) { ZoomCrystal(f, 0, f.Crystal1Last, ZoomSize(f)); }

void Zoom2Step(SceneBox& f) { ZoomCrystal(f, f.Crystal2First, f.Crystal2Last, ZoomSize(f)); }

// Front row first, layer by layer from the floor up, left to right: as each
// copy goes to the back, later copies lie behind earlier ones.
void ZoomCrystal(SceneBox& f, int first, int last, float size) {
    const int n = last - first, across = f.CrystalCellsX, layer = f.CrystalCellsX * f.CrystalCellsZ;
    if (f.CrystalCellsZ < 1 || across < 1) return;
    for (int cz = 0; cz < f.CrystalCellsZ; ++cz)
        for (int m = 0; m <= n; m += layer)
            for (int cx = 0; cx < across; ++cx) {
                const int idx = m + cz * across + cx;
                if (idx <= n) PlaceZoomCopy(f, first, first + idx, size, f.ZoomOffsetY);
            }
}

// Built from the nucleus's position and the cell, not from particle k's own.
void PlaceZoomCopy(SceneBox& f, int first, int k, float size, float offsetY) {
    World& w = f.world;
    const int c = CopyIndex(f, k);
    if (!HasCopyCircle(f, c)) return;
    PutOnLattice(f, first, k - first, c, size);
    platform::Shape& circle = f.Cercle[c];
    circle.show();
    circle.sendToBack();
    ObliqueProjection(w).projectAtOwnSize(w, c, size);
    w.ScreenTop[c] = w.ScreenTop[c] + offsetY;
    circle.move(w.ScreenLeft[c], w.ScreenTop[c], w.DrawSize[c], w.DrawSize[c]);
}

}  // namespace vesmora
