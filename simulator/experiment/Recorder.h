// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Records what the pupil does in the main window since the last clean start
// (the program's start, an experiment opened) as an experiment: each menu
// item of the scene's menus, button, scroll bar moved and click on the scene
// a step of its own, the main timer's ticks after it counted into that step,
// and the clock's steps while the mixture is stirred, so that the agitation
// ends at the same tick on replay. What a command does in turn (a scroll bar
// the program moves, the ticks inside a step) is not recorded again. A tick
// costs one comparison and one increment more.
#include <cstdint>
#include <string>

#include "ExperimentFile.h"

namespace vesmora {

class Separacio;

class Recorder {
public:
    // Wraps the handlers of `f`'s menu items, buttons, scroll bars, scene box
    // and main timer; made once, after the commands are connected.
    explicit Recorder(Separacio& f);

    // A clean start: what was recorded goes, the new one has this block and seed.
    void startClean(int perSide, uint32_t seed, const std::string& title, const std::string& question);
    // Nothing is recorded while `off` (an experiment being opened or replayed).
    void setPaused(bool off) { paused_ = off; }

    // What was done, as an experiment file that redoes it all when it opens ready.
    Experiment recorded() const;

private:
    void wrapMenus();
    void wrapControls();
    void wrapTick();
    void action(const std::string& text, const std::string& word, const std::string& args);
    void beforeTick();
    void flushTicks();
    bool recording() const { return !paused_ && depth_ == 0; }

    Separacio& f_;
    Experiment e_;
    long pendingTicks_ = 0;
    double clockNoted_ = 0;
    int depth_ = 0;
    bool paused_ = false;
};

}  // namespace vesmora
