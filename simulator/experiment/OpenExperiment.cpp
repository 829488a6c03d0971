// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenExperiment.h"

#include "CleanStart.h"
#include "ExperimentSteps.h"
#include "Rehearsal.h"
#include "platform/model/Desktop.h"
#include "platform/system/Random.h"

namespace vesmora {

std::string OpenExperiment(Separacio& f, const Experiment& e, int steps) {
    if (const std::string why = RehearseExperiment(e, steps); !why.empty()) return why;
    StartClean(f, e.particlesPerSide);
    platform::random().seed(e.seed);
    StepClock clock;
    for (int k = 0; k < steps && k < static_cast<int>(e.steps.size()); ++k)
        for (const StepCommand& c : e.steps[k].commands)
            if (const std::string why = doStepCommand(f, c, clock); !why.empty()) return StepFailure(k + 1, c, why);
    return {};
}

void OpenExperimentFileReady(Separacio& f, const std::string& path) {
    const char* const title = "Obrir un experiment";
    const ExperimentReading read = readExperimentFile(path);
    if (!read.experiment) return platform::messageBox(read.message, title);
    const Experiment& e = *read.experiment;
    if (const std::string why = OpenExperiment(f, e, e.readySteps); !why.empty())
        return platform::messageBox(why, title);
    platform::messageBox(e.question.empty() ? e.title : e.title + "\n\n" + e.question, title);
}

}  // namespace vesmora
