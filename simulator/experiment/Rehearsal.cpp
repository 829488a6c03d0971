// SPDX-License-Identifier: GPL-3.0-or-later
#include "Rehearsal.h"

#include "CleanStart.h"
#include "ExperimentSteps.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/Screen.h"
#include "simulator/app/Program.h"

namespace vesmora {

namespace {

// Puts back the generator's state and the desktop's services on leaving.
class Untouched {
public:
    Untouched() : random_(platform::random().state()), desktop_(platform::desktop()) { platform::resetDesktop(); }
    ~Untouched() {
        platform::random().restore(random_);
        platform::desktop() = desktop_;
    }
    Untouched(const Untouched&) = delete;
    Untouched& operator=(const Untouched&) = delete;

private:
    std::mt19937 random_;
    platform::Desktop desktop_;
};

// Said when the file was made on a screen of another size, where the
// processes take another number of ticks.
std::string otherScreen(const Experiment& e) {
    const int width = static_cast<int>(platform::screen().widthTwips / 15),
              height = static_cast<int>(platform::screen().heightTwips / 15);
    if (width == e.screenWidth && height == e.screenHeight) return {};
    return " L'experiment es va fer en una pantalla de " + std::to_string(e.screenWidth) + "x" +
           std::to_string(e.screenHeight) + " i aquesta és de " + std::to_string(width) + "x" + std::to_string(height) +
           ": s'hi poden haver de fer els passos a mà.";
}

}  // namespace

std::string StepFailure(int step, const StepCommand& c, const std::string& why) {
    return "Pas " + std::to_string(step) + " (línia " + std::to_string(c.line) + "): " + why;
}

std::string RehearseExperiment(const Experiment& e, int steps) {
    Untouched untouched;
    Program rehearsal(false, "/nonexistent/Optim_boles.txt");
    rehearsal.start();
    rehearsal.startup.Timer1.fire();
    if (!rehearsal.mainLoaded()) return "No s'ha pogut preparar l'experiment. Torna-ho a provar.";
    StartClean(rehearsal.main, e.particlesPerSide);
    platform::random().seed(e.seed);
    StepClock clock;
    for (int k = 0; k < steps && k < static_cast<int>(e.steps.size()); ++k)
        for (const StepCommand& c : e.steps[k].commands)
            if (const std::string why = doStepCommand(rehearsal.main, c, clock); !why.empty())
                return StepFailure(k + 1, c, why) + otherScreen(e);
    return {};
}

}  // namespace vesmora
