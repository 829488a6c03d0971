// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Before an experiment touches the simulator the pupil sees, its steps are
// rehearsed on a program of their own that nobody sees, from the same clean
// start: a step that names nothing or that is disabled at its point is found
// there, and the pupil's simulator stays as it was. The rehearsal leaves the
// random generator and the desktop's services as it found them.
#include <string>

#include "ExperimentFile.h"

namespace vesmora {

// An empty text when the first `steps` steps can all be done; else, in
// Catalan, which step cannot and why.
std::string RehearseExperiment(const Experiment& e, int steps);

// "Pas N (línia L): WHY", the message for a step that cannot be done.
std::string StepFailure(int step, const StepCommand& c, const std::string& why);

}  // namespace vesmora
