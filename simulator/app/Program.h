// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/system/WindowFunctions.h"
#include "simulator/app/ControlPantalla.h"
#include "simulator/core/World.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

// The simulator as a whole: its shared module and its two windows, wired as
// the program runs them. `singleInstance` false leaves out the check for a
// copy already running (tests, headless runs).
class Program {
public:
    explicit Program(bool singleInstance = true, std::string calibrationPath = "");

    World world;
    ControlPantalla startup;
    Separacio main;

    // The windows a front end binds, in the order it binds them.
    std::vector<platform::Window*> windows() { return {&startup, &main, &main.Ajuda, &main.Mesures}; }

    // Shows the start-up window; its first tick opens the main window.
    void start();
    // Runs once the main window is shown (an experiment file given to the program opens there).
    std::function<void()> afterMainShown;
    // Runs when the load found a copy already running, before this one ends
    // (a file given to this copy is handed on to it).
    std::function<void()> whenAnotherRuns;
    // The single-instance guard of the first copy; null without the check.
    platform::InstanceGuard* guard() { return guard_.get(); }
    // Whether the main window's load ran to its end (false for a second copy).
    bool mainLoaded() const { return mainLoaded_; }

private:
    std::unique_ptr<platform::InstanceGuard> guard_;
    bool mainLoaded_ = false;
};

}  // namespace vesmora
