// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// "Agitar la mescla": the next ticks stir the mixture for five seconds.
void AccionsAgitar_Click(Separacio& f);
// Step 5 of the tick: one tick of the agitation; at its end the buttons that
// wait for the grains to settle can be pressed again.
void AgitationTick(Separacio& f);

}  // namespace vesmora
