// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// An experiment replayed for the board: from the clean start, one command or
// one tick each time the demonstration window's timer fires, a pause after
// each step so that its text can be read, the text of the step being
// replayed shown in that window. It can be paused, played one step at a
// time, and stopped at any moment; the scene's own timer does not tick on
// its own meanwhile, so what is shown is exactly what the file says.
#include <functional>
#include <memory>
#include <string>

#include "DemoWindow.h"
#include "ExperimentFile.h"
#include "ExperimentSteps.h"

namespace vesmora {

class Separacio;

class Demonstration {
public:
    Demonstration(Separacio& f, DemoWindow& w);

    // Rehearses `e`, then starts it from the clean start playing; `cleaned`
    // runs between the two. An empty text, or why it cannot be replayed.
    std::string start(const Experiment& e, const std::function<void()>& cleaned);
    void play();
    void pause();
    // Plays to the end of the step being replayed, then pauses.
    void oneStep();
    void stop();
    bool active() const { return active_; }
    bool playing() const { return active_ && w_.tmrDemo.enabled(); }
    // Told whenever it starts, plays, pauses or ends, of itself or when asked.
    std::function<void()> onStateChange;

private:
    void fire();
    bool doUnit();
    void nextCommand();
    void showStep();
    void finish(const std::string& text);

    Separacio& f_;
    DemoWindow& w_;
    Experiment e_;
    std::unique_ptr<StepClock> clock_;
    int step_ = 0, command_ = 0;
    long done_ = 0;  // ticks done of the command being replayed
    int wait_ = 0;   // fires left before the next step
    bool active_ = false, driving_ = false, stopAtStepEnd_ = false;
};

}  // namespace vesmora
