// SPDX-License-Identifier: GPL-3.0-or-later
#include "Motion.h"

#include "Projection.h"
#include "SeparacioData.h"
#include "Shuffle.h"
#include "WallStepCore.h"
#include "platform/toolkit/ShapeArray.h"

namespace vesmora {

namespace {

// Hands the velocity vectors of the dissolved particles out again in a random
// order: none is created or lost.
void exchangeVelocities(SeparacioData& f, int n) {
    World& w = f.world;
    for (int k = 0; k < n; ++k) f.ShuffleIn[k] = f.DissolvedList[k];
    ShuffleIndices(f, static_cast<int16_t>(n));
    for (int k = 0; k < n; ++k) {
        const int p = f.ReleaseOrder[k];
        f.SavedVelX[p] = w.VelX[p];
        f.SavedVelY[p] = w.VelY[p];
        f.SavedVelZ[p] = w.VelZ[p];
    }
}

}  // namespace

Vessel ChooseVessel(const SeparacioData& f, int p) {
    const World& w = f.world;
    if (w.PosX[p] < f.ReceiverLeft) return {f.BeakerLeft, f.BeakerSurfaceY, w.LiquidHeight};
    if (w.PosY[p] < f.ReceiverSurfaceY) return {f.FunnelLeft, f.FunnelSurfaceY, f.FunnelLiquidHeight};
    return {f.ReceiverLeft, f.ReceiverSurfaceY, f.ReceiverLiquidHeight};
}

// The velocity handed to each particle goes straight into its wall step. All
// the particles move first, then all are projected: no particle's step reads
// another's, so the order of the parts does not change a result, and the
// divisions of the projections overlap.
void MoveDissolvedParticles(SeparacioData& f, platform::ShapeArray& Cercle) {
    World& w = f.world;
    const int n = f.DissolvedCount;
    exchangeVelocities(f, n);
    const WallStepSizes sizes(f, w.Diameter);
    for (int k = 0; k < n; ++k) {
        const int p = f.ReleaseOrder[k], q = f.ShuffleOut[k];
        MoveInVessel(f, sizes, p, f.SavedVelX[q], f.SavedVelY[q], f.SavedVelZ[q], ChooseVessel(f, p));
    }
    const ObliqueProjection projection(w);
    for (int k = 0; k < n; ++k) {
        const int p = f.ReleaseOrder[k];
        ProjectInVessel(w, Cercle[p], projection, sizes, p);
    }
}

}  // namespace vesmora
