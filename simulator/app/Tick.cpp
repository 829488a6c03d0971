// SPDX-License-Identifier: GPL-3.0-or-later
#include "Tick.h"

#include "simulator/core/Motion.h"
#include "simulator/processes/Agitation.h"
#include "simulator/processes/FallRelease.h"
#include "simulator/processes/Filtration.h"
#include "simulator/processes/Zoom.h"
#include "simulator/window/AgitationControls.h"
#include "simulator/window/CrystallizationControls.h"
#include "simulator/window/EvaporationControls.h"
#include "simulator/window/FallReleaseControls.h"
#include "simulator/window/FiltrationControls.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

// Each guard is read when its block comes, so a block sees what the blocks
// before it did in the same tick: the landing tick releases the first
// particle and already moves it.
void tmrRellotge_Timer(Separacio& f) {
    // The experiment's clock runs while something moves, as the timer does:
    // a binding lets an idle timer sleep, and the clock reads alike then.
    if (TickHasWork(f)) ++f.TickCount;
    if (f.SolidFalling) BlockFallStep(f, f.Solid.get());                                   // 1
    if (f.Releasing) ReleaseStep(f);                                                       // 2
    if (!f.SolidFalling && f.DissolvedCount > 0) MoveDissolvedParticles(f, f.Cercle);      // 3
    if (f.MixState == 2 && f.BlockY > f.BlockYStart && !f.CrystalGrowthOn) SettleStep(f);  // 4
    if (f.MixState == 1) AgitationTick(f);                                                 // 5
    if (f.EvaporationOn) EvaporationStep(f);                                               // 6
    if (f.EvaporateToLevelOn) EvaporateToLevelStep(f);                                     // 7
    if (f.CrystalGrowthOn) CrystalGrowthStep(f);                                           // 8
    if (f.Zoom1On) Zoom1Step(f);                                                           // 9
    if (f.Zoom2On) Zoom2Step(f);                                                           // 10
    if (f.PouringOn) PourStep(f);                                                          // 11
    if (f.FiltrationOn) FiltrationStep(f);                                                 // 12
}

// Every guard of the tick, read as the tick reads them (a superset where a
// guard needs more than one flag).
bool TickHasWork(const Separacio& f) {
    return f.SolidFalling || f.Releasing || f.DissolvedCount > 0 ||
           (f.MixState == 2 && f.BlockY > f.BlockYStart && !f.CrystalGrowthOn) || f.MixState == 1 || f.EvaporationOn ||
           f.EvaporateToLevelOn || f.CrystalGrowthOn || f.Zoom1On || f.Zoom2On || f.PouringOn || f.FiltrationOn;
}

}  // namespace vesmora
