// SPDX-License-Identifier: GPL-3.0-or-later
#include "Demonstration.h"

#include "ExperimentText.h"
#include "OpenExperiment.h"
#include "Rehearsal.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

namespace {

constexpr int kFiresBetweenSteps = 75;  // 1.5 s at the timer's 20 ms

long countOf(const StepCommand& c, long fallback) {
    const auto n = wholeNumber(c.args, 0, kMostCommandCount);
    return c.args.empty() || !n ? fallback : static_cast<long>(*n);
}

// The printed text without the ** that mark what the pupil chooses.
std::string plain(const std::string& text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i)
        if (text.compare(i, 2, "**") == 0)
            ++i;
        else
            out += text[i];
    return out;
}

}  // namespace

Demonstration::Demonstration(Separacio& f, DemoWindow& w) : f_(f), w_(w) {
    // The scene moves only when the demonstration makes it tick.
    f_.tmrRellotge.onTick = [this, tick = f_.tmrRellotge.onTick] {
        if (!active_ || driving_) tick();
    };
    w_.tmrDemo.onTick = [this] { fire(); };
    w_.cmdReproduir.onClick = [this] { playing() ? pause() : play(); };
    w_.cmdPas.onClick = [this] { oneStep(); };
    w_.cmdAturar.onClick = [this] { stop(); };
    w_.onCloseRequest = [this] { stop(); };
}

std::string Demonstration::start(const Experiment& e, const std::function<void()>& cleaned) {
    if (std::string why = RehearseExperiment(e, static_cast<int>(e.steps.size())); !why.empty()) return why;
    stop();
    if (std::string why = OpenExperiment(f_, e, 0, cleaned); !why.empty()) return why;
    e_ = e;
    clock_ = std::make_unique<StepClock>();
    step_ = command_ = wait_ = 0;
    done_ = 0;
    active_ = true;
    stopAtStepEnd_ = false;
    showStep();
    w_.showBeside();
    play();
    return {};
}

void Demonstration::play() {
    if (!active_) return;
    w_.tmrDemo.setEnabled(true);
    w_.cmdReproduir.setCaption("Pausa");
    if (onStateChange) onStateChange();
}

void Demonstration::pause() {
    w_.tmrDemo.setEnabled(false);
    w_.cmdReproduir.setCaption("Reproduir");
    if (onStateChange) onStateChange();
}

void Demonstration::oneStep() {
    if (!active_) return;
    stopAtStepEnd_ = true;
    wait_ = 0;
    play();
}

void Demonstration::stop() {
    active_ = false;
    pause();
    clock_.reset();
    w_.hideWindow();
}

void Demonstration::fire() {
    if (wait_ > 0) {
        --wait_;
        return;
    }
    const int stepBefore = step_;
    while (active_ && !doUnit()) {}
    if (!active_ || step_ == stepBefore) return;
    if (step_ >= static_cast<int>(e_.steps.size())) return finish("Fi de la demostració.");
    showStep();
    wait_ = kFiresBetweenSteps;
    if (stopAtStepEnd_) {
        stopAtStepEnd_ = false;
        pause();
    }
}

// Does one command, or one tick of a command that ticks; false when nothing
// showed (the end of a command whose ticks are over), so that the next runs.
bool Demonstration::doUnit() {
    if (step_ >= static_cast<int>(e_.steps.size())) return true;
    const auto& commands = e_.steps[step_].commands;
    if (command_ >= static_cast<int>(commands.size())) {
        ++step_;
        command_ = 0;
        return true;
    }
    const StepCommand& c = commands[command_];
    driving_ = true;
    bool shown = true;
    if (c.word == "tick" && done_ < countOf(c, 1)) {
        f_.tmrRellotge.fire();
        ++done_;
    } else if (c.word == "tick-until-released" && (f_.SolidFalling || f_.Releasing) && done_ < countOf(c, 10000) &&
               f_.tmrRellotge.enabled()) {
        f_.tmrRellotge.fire();
        ++done_;
    } else if (c.word == "tick-until-enabled" && ButtonWaitsForAProcess(f_, c.args) && done_ < kMostWaitTicks &&
               f_.tmrRellotge.enabled()) {
        f_.tmrRellotge.fire();
        ++done_;
    } else if (c.word == "tick" || c.word == "tick-until-released" || c.word == "tick-until-enabled") {
        nextCommand();
        shown = false;
    } else {
        const std::string why = doStepCommand(f_, c, *clock_);
        nextCommand();
        if (!why.empty()) finish(StepFailure(step_ + 1, c, why));
    }
    driving_ = false;
    return shown;
}

void Demonstration::nextCommand() {
    ++command_;
    done_ = 0;
}

void Demonstration::showStep() {
    w_.lblPas.setCaption("Pas " + std::to_string(step_ + 1) + " de " + std::to_string(e_.steps.size()) + "\n\n" +
                         plain(e_.steps[step_].text));
}

void Demonstration::finish(const std::string& text) {
    active_ = false;
    pause();
    clock_.reset();
    w_.lblPas.setCaption(text);
}

}  // namespace vesmora
