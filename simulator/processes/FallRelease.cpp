// SPDX-License-Identifier: GPL-3.0-or-later
#include "FallRelease.h"

#include "simulator/core/Shuffle.h"
#include "simulator/core/Velocities.h"
#include "simulator/drawing/SceneBox.h"
#include "simulator/solid/CSolido.h"

namespace vesmora {

namespace {

// Drops the solid block into the beaker, then dissolves it one particle per call. BlockFallStep
// lowers the block until its y reaches FloorLimit, where land fixes the shuffled ReleaseOrder.
// ReleaseOneParticle then walks that order with DissolvedCount as its cursor, so land has to run
// before it.
void lowerBlock(SceneBox& f, CSolido* block) {
    World& w = f.world;
    for (int k = 0; k < w.SolidCount; ++k) f.Cercle[k].hide();
    const float step = w.LatticeSpacing * w.Diameter;
    const bool inAir = f.BeakerSurfaceY - step > f.BlockY;
    f.BlockY += inAir ? 2 * w.Diameter : w.Diameter;
    if (!block) return;
    block->XB(f.BlockX);
    block->YB(f.BlockY);
    block->ZB(f.BlockZ);
    const int n = w.ParticlesPerSide;
    block->Vibracio_Boles(f.Cercle, w, static_cast<float>(1.9 * w.Diameter / 2), 0, n, n, n);
}

void land(SeparacioData& f) {
    World& w = f.world;
    f.SolidFalling = false;
    f.Releasing = true;
    for (int k = 0; k < w.SolidCount; ++k) f.ShuffleIn[k] = static_cast<int16_t>(k);
    ShuffleIndices(f, w.SolidCount);
    for (int k = 0; k < w.SolidCount; ++k) f.ReleaseOrder[k] = f.ShuffleOut[k];
    AssignVelocities(f, 1, w.ParticlesPerSide, w.SolidCount);
}

void endRelease(SeparacioData& f) {
    World& w = f.world;
    f.Releasing = false;
    // After a partial release the shuffled order has to stay, since its first DissolvedCount
    // entries are the dissolved particles.
    if (f.DissolvedCount == w.SolidCount) {
        for (int k = 0; k < w.SolidCount; ++k) {
            f.ReleaseOrder[k] = static_cast<int16_t>(k);
            f.DissolvedList[k] = static_cast<int16_t>(k);
        }
    }
}

}  // namespace

float FloorLimit(const SeparacioData& f) {
    const World& w = f.world;
    return f.BeakerTop + f.EmptyHeight + w.LiquidHeight + w.ObliqueDY - w.LatticeSpacing * w.Diameter;
}

void BlockFallStep(SceneBox& f, CSolido* block) {
    // The block never moves back up: it lands at the first step at or below the floor.
    if (FloorLimit(f) > f.BlockY)
        lowerBlock(f, block);
    else
        land(f);
}

bool ReleaseOneParticle(SeparacioData& f) {
    World& w = f.world;
    // Fractions round up: from a count of 0, 64 particles at 0.3 give 19.2, so 20 are released and
    // the 21st call ends the release.
    const float soluble = w.SolidCount * f.DissolvableFraction;
    // A share above 1 can never reach past the last particle of the order.
    if (soluble > f.DissolvedCount && f.DissolvedCount < w.SolidCount) {
        const int16_t p = f.ReleaseOrder[f.DissolvedCount];
        w.ParticleState[p] = 0;
        f.DissolvedList[f.DissolvedCount] = p;
        ++f.DissolvedCount;
        return false;
    }
    endRelease(f);
    return true;
}

}  // namespace vesmora
