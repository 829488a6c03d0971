// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "ControlPantalla.h"
#include "Models.h"
#include "Module.h"
#include "Optim_Boles.h"
#include "Paths.h"

namespace platform {
class InstanceGuard;
}

namespace lumaret {

// The launcher as a whole: its program-wide values and its three windows,
// each opening the next: start-up, calibration, title.
class Program {
public:
    // An empty calibration path means the platform's place for that file.
    // `singleInstance` makes a later start bring this one to the front and end
    // (the launcher itself; tests and headless runs leave it out).
    explicit Program(std::string calibrationPath = "", std::string simulatorPath = kSimulatorPath,
                     bool singleInstance = false);
    ~Program();

    Module module;
    ControlPantalla startup;
    Optim_Boles calibration;
    Models title;

    // The windows a front end binds, in the order it binds them.
    std::vector<platform::Window*> windows() { return {&startup, &calibration, &title}; }

    // Shows the start-up window; the rest follows from its first tick. False,
    // and nothing shown, when another launcher runs: that one is brought to
    // the front instead, and this one is to end.
    bool start();

    // Skips the calibration for a count measured earlier: the start-up window
    // then writes the calibration file with it and opens the title window at
    // once. False, and the calibration runs as usual, for a count that no
    // calibration ends at (Optim_Boles::IsCalibratedCount).
    bool useKeptCalibration(int count);
    // What a calibration that measured and wrote its file does with its count
    // besides (set by a front end that keeps it).
    std::function<void(int count)> onCalibrated;

private:
    std::unique_ptr<platform::InstanceGuard> guard_;
};

}  // namespace lumaret
