// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small window of a demonstration: the printed text of the step being
// replayed, and the buttons to play or pause it, to play one step and to stop
// it. It stands at the top right of the screen, over the theory text, where
// none of the scene's controls lie.
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/Window.h"

namespace vesmora {

class DemoWindow : public platform::Window {
public:
    DemoWindow();

    platform::Label& lblPas;
    platform::Button& cmdReproduir;
    platform::Button& cmdPas;
    platform::Button& cmdAturar;
    // The demonstration's pace: one command or tick each time it fires.
    platform::Timer& tmrDemo;

    // Places the window for the screen it is on and shows it.
    void showBeside();
};

}  // namespace vesmora
