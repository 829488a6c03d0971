// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// The start / stop button's symbol and name for what a press does now:
// start while stopped, stop while running.
void ShowStartOrStop(Separacio& f);
// "Cronòmetre": shows the chronometer panel; a running count goes on.
void EinesCrono_Click(Separacio& f);
// The square button: stops a running chronometer, which keeps what it shows,
// or starts a stopped one from zero.
void cmdIniciCrono_Click(Separacio& f);
// "Tancar": hides the panel, stops the count and clears the display.
void cmdTancarCrono_Click(Separacio& f);
// The 100 ms tick of Crono: brings minutes, seconds and hundredths up to date
// with the clock.
void Crono_Timer(Separacio& f);

}  // namespace vesmora
