// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// One tick of the main timer: the guarded blocks of the simulation in order.
void tmrRellotge_Timer(Separacio& f);
// Whether the tick would run any of its blocks now: false on a still scene,
// where the tick changes nothing at all.
bool TickHasWork(const Separacio& f);

}  // namespace vesmora
