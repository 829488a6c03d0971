// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tuning.h"

#include <cstdint>

#include "Separacio.h"
#include "simulator/core/Velocities.h"
#include "simulator/drawing/Scene.h"
#include "simulator/processes/PrepareSolid.h"

namespace vesmora {

namespace {

constexpr int16_t kFewestPerSide = 4, kMostPerSide = 7;

void setParticlesPerSide(World& w, int16_t n) {
    w.ParticlesPerSide = n;
    // Only the setting changes here; the click handlers copy it to SolidCount before they rebuild.
    // The limits 4 and 7 give 64 to 343 particles.
    w.SolidCountSetting = static_cast<int16_t>(n * n * n);
}

// The block's circles disappear while the scene is drawn again.
void hideBlock(Separacio& f) {
    for (int i = 0; i < f.world.SolidCount; ++i)
        if (f.Cercle.exists(i)) f.Cercle[i].hide();
}

}  // namespace

// SolidCount and Diameter must hold their new values before this call. Velocities come last
// because they belong to the particles of the new block.
void RebuildBlock(Separacio& f) {
    World& w = f.world;
    RedrawScene(f);
    PrepareSolid(f, f.Solid);
    AssignVelocities(f, 1, w.ParticlesPerSide, w.SolidCount);
}

void EinesPsolidA_Click(Separacio& f) {
    World& w = f.world;
    if (w.ParticlesPerSide < kMostPerSide) {
        setParticlesPerSide(w, static_cast<int16_t>(w.ParticlesPerSide + 1));
        f.EinesPsolidA.setChecked(true);
        f.EinesPsolidD.setChecked(false);
    }
    // Tested after the step, so the click that goes from 6 to 7 already disables the item. A click
    // at the limit still rebuilds the block.
    if (w.ParticlesPerSide > kMostPerSide - 1) f.EinesPsolidA.setEnabled(false);
    f.EinesPsolidD.setEnabled(true);
    w.SolidCount = w.SolidCountSetting;
    RebuildBlock(f);
}

void EinesPsolidD_Click(Separacio& f) {
    World& w = f.world;
    if (w.ParticlesPerSide > kFewestPerSide) {
        setParticlesPerSide(w, static_cast<int16_t>(w.ParticlesPerSide - 1));
        f.EinesPsolidA.setChecked(false);
        f.EinesPsolidD.setChecked(true);
    }
    if (w.ParticlesPerSide <= kFewestPerSide) f.EinesPsolidD.setEnabled(false);
    f.EinesPsolidA.setEnabled(true);
    w.SolidCount = w.SolidCountSetting;
    RebuildBlock(f);
}

void EinesDiamAfAu_Click(Separacio& f) {
    if (!f.mnuMD.enabled()) return;
    World& w = f.world;
    hideBlock(f);
    // The limit is tested before the step, so the last step may pass it: from a default of 100,
    // the tenth click goes from about 109.4 to 110.5, and the eleventh only disables the item.
    if (static_cast<float>(1.1 * w.DefaultDiameter) > w.TunedDiameter) {
        w.TunedDiameter = static_cast<float>(w.TunedDiameter * 1.01);
        f.EinesDiamAfDi.setEnabled(true);
    } else {
        f.EinesDiamAfAu.setEnabled(false);
    }
    w.Diameter = w.TunedDiameter;
    RebuildBlock(f);
}

void EinesDiamAfDi_Click(Separacio& f) {
    if (!f.mnuMD.enabled()) return;
    World& w = f.world;
    hideBlock(f);
    // The same in the other direction: from 100, the eleventh click goes from about 90.4 to 89.5,
    // and the twelfth disables the item.
    if (static_cast<float>(0.9 * w.DefaultDiameter) >= w.TunedDiameter) {
        f.EinesDiamAfDi.setEnabled(false);
    } else {
        w.TunedDiameter = static_cast<float>(w.TunedDiameter * 0.99);
        f.EinesDiamAfAu.setEnabled(true);
    }
    w.Diameter = w.TunedDiameter;
    RebuildBlock(f);
}

}  // namespace vesmora
