// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

#include "platform/toolkit/Label.h"
#include "platform/toolkit/Window.h"
#include "simulator/core/World.h"

namespace vesmora {

// The start-up window: maximised, it measures the screen on its first tick,
// reads the calibration file, then opens the main window and unloads itself.
class ControlPantalla : public platform::Window {
public:
    ControlPantalla(World& world, std::string calibrationPath);

    platform::Timer& Timer1;
    platform::Label& Label1;
    platform::Label& Label2;
    // Text that receives the fields of the calibration file.
    std::string calibrationText;

    // What showing the main window means (set by the program).
    std::function<void()> showMainWindow;

private:
    void firstTick();
    World& world_;
    std::string calibrationPath_;
};

// Sets ScreenScale and ScreenRescale from the width of a maximised window.
void DetectScreen(World& w, float maximisedWidthTwips);

}  // namespace vesmora
