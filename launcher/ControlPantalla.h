// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "Module.h"
#include "platform/toolkit/Window.h"

namespace lumaret {

// The launcher's start-up window: maximised, it sorts the screen into its
// class on the first tick, then opens the calibration and unloads itself.
class ControlPantalla : public platform::Window {
public:
    explicit ControlPantalla(Module& module);

    platform::Timer& Timer1;

    // What opening the calibration window means (set by the program).
    std::function<void()> showCalibration;

private:
    void firstTick();
    Module& module_;
};

// Sets ScreenScale and ScreenRescale from the width of a maximised window.
void DetectScreen(Module& module, float maximisedWidthTwips);

}  // namespace lumaret
