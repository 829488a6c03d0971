// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Opening an experiment on the simulator the pupil sees: rehearsed first, so
// that a file that cannot be done leaves everything as it was; then the clean
// start with the file's block size and seed, and its first steps.
#include <functional>
#include <string>

#include "ExperimentFile.h"

namespace vesmora {

class Separacio;

// Opens `e` on `f` with its first `steps` steps done (its set-up for a ready
// opening, none for a demonstration). An empty text, or the message that says
// why nothing was done.
// `cleaned`, when given, runs between the clean start and the steps.
std::string OpenExperiment(Separacio& f, const Experiment& e, int steps, const std::function<void()>& cleaned = {});

// Opens the file at `path` ready, as a double click on it does: its set-up
// done and its question shown in a message box; or, when it cannot be, the
// message that says why, and nothing changed.
void OpenExperimentFileReady(Separacio& f, const std::string& path, const std::function<void()>& cleaned = {});
// The same for an experiment already read.
void OpenExperimentReady(Separacio& f, const Experiment& e, const std::function<void()>& cleaned = {});

}  // namespace vesmora
