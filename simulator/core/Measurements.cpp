// SPDX-License-Identifier: GPL-3.0-or-later
#include "Measurements.h"

#include <cmath>

#include "SeparacioData.h"

namespace vesmora {

namespace {

bool InCrystal1(const SeparacioData& f, int i) { return f.CrystalSeeds >= 1 && i <= f.Crystal1Last; }

bool InCrystal2(const SeparacioData& f, int i) {
    return f.CrystalSeeds >= 2 && i >= f.Crystal2First && i <= f.Crystal2Last;
}

// The places of particle i, by the rule the wall step uses: left of the
// receiving vessel is the main beaker; right of it, above the receiving
// vessel's surface is the funnel and below it the receiving vessel.
void CountParticle(const SeparacioData& f, int i, Measurement& m) {
    const World& w = f.world;
    const bool dissolved = w.ParticleState[i] == 0;
    if (dissolved) ++m.dissolvedTotal;
    if (f.FiltrationSetup && w.PosX[i] >= f.ReceiverLeft) {
        ++(w.PosY[i] < f.ReceiverSurfaceY ? m.funnel : m.receiver);
    } else if (dissolved) {
        ++m.dissolved;
    } else if (InCrystal1(f, i)) {
        ++m.crystal1;
    } else if (InCrystal2(f, i)) {
        ++m.crystal2;
    } else {
        ++(m.hasBlock ? m.block : m.undissolved);
    }
}

}  // namespace

int DissolvableCount(int count, float fraction) {
    const float soluble = static_cast<float>(count) * fraction;
    if (!(soluble > 0)) return 0;
    const double up = std::ceil(static_cast<double>(soluble));
    return up > count ? count : static_cast<int>(up);
}

Measurement Measure(const SeparacioData& f, int temperature) {
    const World& w = f.world;
    Measurement m;
    m.temperature = temperature;
    m.seconds = f.TickCount / kTicksPerSecond;
    m.liquidPercent = f.InitialLiquidHeight > 0 ? 100.0 * w.LiquidHeight / f.InitialLiquidHeight : 0;
    m.hasSolid = f.SolidKind != 0;
    if (!m.hasSolid) return m;
    m.hasBlock = f.MixState == -1;
    m.hasFilter = f.FiltrationSetup;
    m.hasCrystal1 = f.CrystalSeeds >= 1;
    m.hasCrystal2 = f.CrystalSeeds >= 2;
    m.solid = w.SolidCount;
    m.dissolvable = DissolvableCount(w.SolidCount, f.DissolvableFraction);
    for (int i = 0; i < w.SolidCount; ++i) CountParticle(f, i, m);
    return m;
}

}  // namespace vesmora
