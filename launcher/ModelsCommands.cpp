// SPDX-License-Identifier: GPL-3.0-or-later
// The title window's commands: menu, clickable labels with their hover
// frames, the two panels, starting the simulator and leaving.
#include "ModelsCommands.h"

#include "CalibrationFile.h"
#include "Models.h"
#include "OverlapOrder.h"
#include "StartFailure.h"
#include "platform/system/Programs.h"
#include "platform/toolkit/Desktop.h"

namespace lumaret {

void ConnectTitleCommands(Models& w) {
    w.FinRecom.onClick = [&w] { ShowRecommendations(w); };
    w.mnuAutor.onClick = [&w] { ShowAbout(w); };
    w.cmdSobre.onClick = [&w] {
        w.cmdSobre.hide();
        w.picSobre.hide();
    };
    w.cmdRecom.onClick = [&w] {
        w.picRecom.hide();
        w.cmdRecom.hide();
    };
    w.OpcionsMinim.onClick = [&w] { w.minimize(); };
    w.OpcionsSortir.onClick = [&w] { Leave(w); };
    w.lblFi.onClick = [&w] { Leave(w); };
    w.ModelP.onClick = [&w] { LaunchSimulator(w); };
    w.lblSubtitol.onClick = [&w] { LaunchSimulator(w); };

    w.onMouseMove = [&w](float, float) { ClearHoverFrames(w); };
    w.lblFi.onMouseMove = [&w](float, float) {
        ClearHoverFrames(w);
        w.lblFi.setBorder(true);
    };
    // The launcher gives no picture to the application-wide custom pointer,
    // so the subtitle shows its own pointing hand.
    w.lblSubtitol.onMouseMove = [&w](float, float) {
        w.lblSubtitol.setBorder(true);
        platform::setPointer(platform::Pointer::Default);
    };
    w.Caja.onMouseMove = [&w](platform::MouseButton, float, float) { w.tmrRellotge.setEnabled(true); };
    // Closing the window by the desktop's means leaves as "Sortir" does, so
    // no launcher stays behind without a window.
    w.onCloseRequest = [&w] { Leave(w); };
}

// The two panels are alternatives: showing one hides the other.
void ShowRecommendations(Models& w) {
    w.picSobre.hide();
    w.cmdSobre.hide();
    w.picRecom.show();
    w.cmdRecom.show();
}

void ShowAbout(Models& w) {
    w.picRecom.hide();
    w.cmdRecom.hide();
    w.cmdSobre.show();
    w.picSobre.show();
}

void ClearHoverFrames(Models& w) {
    w.lblSubtitol.setBorder(false);
    w.lblFi.setBorder(false);
}

// The particles stay frozen, nearer ones in front, until the mouse next
// moves over the box; a failed start leaves the launcher as it was.
void LaunchSimulator(Models& w) {
    w.tmrRellotge.setEnabled(false);
    FixOverlapOrder(w);
    platform::setPointer(platform::Pointer::Busy);
    std::string error;
    const bool started = platform::startProgram(w.simulatorPath(), &error);
    platform::setPointer(platform::Pointer::Default);
    if (!started) platform::messageBox(error + "\n" + StartFailureText(w.simulatorPath(), error), w.caption());
}

void Leave(Models& w) {
    DeleteCalibrationFile(w.calibrationPath());
    platform::quitProgram();
}

}  // namespace lumaret
