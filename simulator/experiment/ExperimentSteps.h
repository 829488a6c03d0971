// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Does one command of an experiment's step on the main window, as the pupil
// would: the menu items of the scene's menus, the buttons, the scroll bars,
// a click on the scene box, the main timer's ticks and the window's other
// timers. A command on something disabled or hidden is refused, not skipped,
// so that what an experiment file says is what happens.
#include <string>

#include "ExperimentFile.h"
#include "platform/system/Clock.h"

namespace vesmora {

class Separacio;

// The clock the steps run on while it lives: it starts at the time of the
// clock in place and moves only on "clock +MS", so that a replay times the
// agitation as the file says; the clock in place is put back at its end.
class StepClock {
public:
    StepClock();
    ~StepClock();
    StepClock(const StepClock&) = delete;
    StepClock& operator=(const StepClock&) = delete;
    void advance(double seconds) { scripted_.advance(seconds); }

private:
    platform::Clock& before_;
    platform::FakeClock scripted_;
};

// Whether the button of that name is there and still disabled or hidden
// ("tick-until-enabled" ticks while it is).
bool ButtonWaitsForAProcess(Separacio& f, const std::string& name);

// An empty text when the command was done; else, in Catalan, why it could not be.
std::string doStepCommand(Separacio& f, const StepCommand& c, StepClock& clock);

}  // namespace vesmora
