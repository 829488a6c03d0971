// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Does one command of an experiment's step on the main window, as the pupil
// would: the menu items of the scene's menus, the buttons, the scroll bars,
// a click on the scene box, the main timer's ticks and the window's other
// timers. A command on something disabled or hidden is refused, not skipped,
// so that what an experiment file says is what happens.
#include <string>

#include "ExperimentFile.h"

namespace vesmora {

class Separacio;

// An empty text when the command was done; else, in Catalan, why it could not be.
std::string doStepCommand(Separacio& f, const StepCommand& c);

}  // namespace vesmora
