// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenExperiment.h"

#include "CleanStart.h"
#include "ExperimentSteps.h"
#include "Rehearsal.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Desktop.h"

namespace vesmora {

std::string OpenExperiment(Separacio& f, const Experiment& e, int steps, const std::function<void()>& cleaned) {
    if (std::string why = RehearseExperiment(e, steps); !why.empty()) return why;
    StartClean(f, e.particlesPerSide);
    platform::random().seed(e.seed);
    if (cleaned) cleaned();
    StepClock clock;
    for (int k = 0; k < steps && k < static_cast<int>(e.steps.size()); ++k)
        for (const StepCommand& c : e.steps[k].commands)
            if (const std::string why = doStepCommand(f, c, clock); !why.empty()) return StepFailure(k + 1, c, why);
    return {};
}

namespace {

const char* const kOpenTitle = "Obrir un experiment";

}  // namespace

void OpenExperimentReady(Separacio& f, const Experiment& e, const std::function<void()>& cleaned) {
    if (const std::string why = OpenExperiment(f, e, e.readySteps, cleaned); !why.empty())
        return platform::messageBox(why, kOpenTitle);
    platform::messageBox(e.question.empty() ? e.title : e.title + "\n\n" + e.question, kOpenTitle);
}

void OpenExperimentFileReady(Separacio& f, const std::string& path, const std::function<void()>& cleaned) {
    const ExperimentReading read = readExperimentFile(path);
    if (!read.experiment) return platform::messageBox(read.message, kOpenTitle);
    OpenExperimentReady(f, *read.experiment, cleaned);
}

}  // namespace vesmora
