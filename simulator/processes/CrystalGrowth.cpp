// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrystalGrowth.h"

#include <cmath>

#include "CrystalLattice.h"
#include "simulator/core/WallStep.h"
#include "simulator/drawing/SceneBox.h"

namespace vesmora {

namespace {

constexpr int16_t kCrystal1Limit = 61, kCrystal2Limit = 123;

// Distance between the top-left corners of particles a and b.
float CornerDistance(const World& w, int a, int b) {
    const double dx = w.PosX[a] - w.PosX[b], dy = w.PosY[a] - w.PosY[b], dz = w.PosZ[a] - w.PosZ[b];
    return static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
}

// The next index a crystal takes must hold a dissolved particle of the solid:
// crystal 1 stops short of crystal 2's nucleus, crystal 2 at the solid's
// last particle (both matter only for the smallest solid, 64 particles).
bool Crystal1CanGrow(const SeparacioData& f) {
    return f.Crystal1Last < kCrystal1Limit && f.Crystal1Last + 1 < f.Crystal2First;
}
bool Crystal2CanGrow(const SeparacioData& f) {
    return f.Crystal2Last < kCrystal2Limit && f.Crystal2Last + 1 < f.world.SolidCount;
}

// Dissolved particle p joins the crystal with nucleus `first`: the crystal's
// next index takes p's place and goes onto the lattice; p goes on from the
// place that index left.
void Join(SceneBox& f, int16_t first, int16_t& last, int p) {
    last = static_cast<int16_t>(last + 1);
    SwapParticles(f, f.Cercle, last, p);
    PlaceInCrystal(f, first, last, f.world.Diameter, 0);
}

// One dissolved particle within five diameters of a nucleus joins its crystal.
bool GrowOneParticle(SceneBox& f) {
    const World& w = f.world;
    const float reach = 5 * w.Diameter;
    for (int k = 0; k < f.DissolvedCount; ++k) {
        const int p = f.ReleaseOrder[k];
        if (reach > CornerDistance(w, p, 0) && Crystal1CanGrow(f)) {
            Join(f, 0, f.Crystal1Last, p);
            return true;
        }
        if (reach > CornerDistance(w, p, f.Crystal2First) && Crystal2CanGrow(f)) {
            Join(f, f.Crystal2First, f.Crystal2Last, p);
            return true;
        }
    }
    return false;
}

// A nucleus forms from a dissolved particle on the floor, more than ten
// diameters inside the wall and more than 1200 twips across from the first
// nucleus (for the first, right of 1200 twips).
bool IsNucleusSite(SeparacioData& f, int p) {
    World& w = f.world;
    const float floorY = f.BeakerTop + f.BeakerHeight + w.ObliqueDY - w.LatticeSpacing * w.Diameter;
    if (w.ParticleState[p] != 0 || w.PosY[p] < floorY) return false;
    if (!(std::fabs(w.PosX[p] - f.Crystal1SeedX) > 1200 * w.ScreenScale)) return false;
    PolarPosition(f, p, w.Diameter, f.BeakerLeft);
    return f.BeakerRadius - f.PolarRadius > 10 * w.Diameter;
}

bool FormNucleus(SceneBox& f) {
    World& w = f.world;
    for (int k = 0; k < w.SolidCount; ++k) {
        const int p = f.ReleaseOrder[k];
        if (!IsNucleusSite(f, p)) continue;
        if (f.CrystalSeeds == 0) {
            f.Crystal1Last = 0;
            SwapParticles(f, f.Cercle, 0, p);
            PlaceInCrystal(f, 0, 0, w.Diameter, 0);
            f.Crystal1SeedX = w.PosX[0];
        } else {
            f.Crystal2First = f.Crystal2Last = static_cast<int16_t>(w.SolidCount / 2);
            SwapParticles(f, f.Cercle, f.Crystal2First, p);
            PlaceInCrystal(f, f.Crystal2First, f.Crystal2Last, w.Diameter, 0);
        }
        f.CrystalSeeds = static_cast<int16_t>(f.CrystalSeeds + 1);
        return true;
    }
    return false;
}

// The dissolved particles in ascending order; entries past them keep their
// old values.
void RebuildDissolvedLists(SeparacioData& f) {
    int j = 0;
    for (int i = 0; i < f.world.SolidCount; ++i) {
        if (f.world.ParticleState[i] != 0) continue;
        f.DissolvedList[j] = static_cast<int16_t>(i);
        f.ReleaseOrder[j] = static_cast<int16_t>(i);
        ++j;
    }
}

}  // namespace

// At most one particle changes a tick: a nucleus while fewer than two have
// formed, then one growth step.
void GrowCrystals(SceneBox& f) {
    const bool changed = f.CrystalSeeds >= 2 ? GrowOneParticle(f) : FormNucleus(f);
    if (changed) f.DissolvedCount = static_cast<int16_t>(f.DissolvedCount - 1);
    RebuildDissolvedLists(f);
}

}  // namespace vesmora
