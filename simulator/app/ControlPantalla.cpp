// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlPantalla.h"

#include "platform/toolkit/ScreenClass.h"
#include "simulator/core/CalibrationInput.h"

namespace vesmora {

// Measures the screen, reads the calibration and hands over to the main window. Loading maximises
// this window, and the first tick of Timer1 then passes its outer width to DetectScreen and fills
// the shared World. That has to come before showMainWindow, because the main window's load reads
// ScreenRescale and ParticlesPerSide from the same World.
void DetectScreen(World& w, float maximisedWidthTwips) {
    const platform::ScreenClass c = platform::classifyScreen(maximisedWidthTwips);
    w.ScreenScale = c.scale;
    w.ScreenRescale = c.rescale;
}

ControlPantalla::ControlPantalla(World& world, std::string calibrationPath)
    : platform::Window("ControlPantalla"),
      Timer1(addTimer("Timer1", 1, true)),
      Label1(add<platform::Label>("Label1")),
      Label2(add<platform::Label>("Label2")),
      world_(world),
      calibrationPath_(std::move(calibrationPath)) {
    setBackColor({192, 192, 255});
    Label1.setCaption(".............Detectant configuració de pantalla.............................");
    Label2.setCaption(".............Calculant el nombre òptim de partícules .............................");
    Label1.hide();
    Label2.hide();
    // Maximising at load comes before the first tick, which takes outerWidth() as the width of a
    // maximised window.
    onLoad = [this] { maximize(); };
    Timer1.onTick = [this] { firstTick(); };
}

void ControlPantalla::firstTick() {
    Label1.hide();
    Label2.hide();
    DetectScreen(world_, outerWidth());
    ReadCalibration(world_, calibrationPath_);
    // Stopped before the main window opens, so that this hand-over runs only once.
    Timer1.setEnabled(false);
    if (showMainWindow) showMainWindow();
    unload();
}

}  // namespace vesmora
