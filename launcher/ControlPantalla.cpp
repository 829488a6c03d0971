// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlPantalla.h"

#include "platform/toolkit/ScreenClass.h"

namespace lumaret {

void DetectScreen(Module& module, float maximisedWidthTwips) {
    const platform::ScreenClass c = platform::classifyScreen(maximisedWidthTwips);
    module.ScreenScale = c.scale;
    module.ScreenRescale = c.rescale;
}

ControlPantalla::ControlPantalla(Module& module)
    : platform::Window("ControlPantalla"), Timer1(addTimer("Timer1", 1, true)), module_(module) {
    setBackColor({192, 192, 255});
    setControlBox(false);
    onLoad = [this] { maximize(); };
    Timer1.onTick = [this] { firstTick(); };
}

// The window is shown maximised by now, so its width is that of a maximised
// window on this screen.
void ControlPantalla::firstTick() {
    DetectScreen(module_, outerWidth());
    Timer1.setEnabled(false);
    if (showCalibration) showCalibration();
    unload();
}

}  // namespace lumaret
