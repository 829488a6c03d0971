#include "FallRelease.h"

#include "simulator/core/Shuffle.h"
#include "simulator/core/Velocities.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

namespace {

void lowerBlock(Separacio& f) {
    World& w = f.world;
    for (int k = 0; k < w.SolidCount; ++k) f.Cercle[k].hide();
    const float step = w.LatticeSpacing * w.Diameter;
    const bool inAir = f.BeakerSurfaceY - step > f.BlockY;
    f.BlockY += inAir ? 2 * w.Diameter : w.Diameter;
    if (!f.Solid) return;
    f.Solid->XB(f.BlockX);
    f.Solid->YB(f.BlockY);
    f.Solid->ZB(f.BlockZ);
    const int n = w.ParticlesPerSide;
    f.Solid->Vibracio_Boles(f, static_cast<float>(1.9 * w.Diameter / 2), 0, n, n, n);
}

void land(Separacio& f) {
    World& w = f.world;
    f.SolidFalling = false;
    f.Releasing = true;
    for (int k = 0; k < w.SolidCount; ++k) f.ShuffleIn[k] = static_cast<int16_t>(k);
    ShuffleIndices(f, w.SolidCount);
    for (int k = 0; k < w.SolidCount; ++k) f.ReleaseOrder[k] = f.ShuffleOut[k];
    AssignVelocities(f, 1, w.ParticlesPerSide, w.SolidCount);
}

void endRelease(Separacio& f) {
    World& w = f.world;
    f.Releasing = false;
    if (!f.CrystallizationSetup) f.mnuSeparacio.setEnabled(true);
    f.AccionsAgitar.setEnabled(true);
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

void BlockFallStep(Separacio& f) {
    // The block never moves back up: it lands at the first step at or below the floor.
    if (FloorLimit(f) > f.BlockY)
        lowerBlock(f);
    else
        land(f);
}

void ReleaseStep(Separacio& f) {
    World& w = f.world;
    const float soluble = w.SolidCount * f.DissolvableFraction;
    // A share above 1 can never reach past the last particle of the order.
    if (soluble > f.DissolvedCount && f.DissolvedCount < w.SolidCount) {
        const int16_t p = f.ReleaseOrder[f.DissolvedCount];
        w.ParticleState[p] = 0;
        f.DissolvedList[f.DissolvedCount] = p;
        ++f.DissolvedCount;
    } else {
        endRelease(f);
    }
}

}  // namespace vesmora
