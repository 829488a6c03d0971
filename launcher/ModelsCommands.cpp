// The title window's commands: menu, clickable labels with their hover
// frames, the two panels, starting the simulator and leaving.
#include "CalibrationFile.h"
#include "Models.h"
#include "StartFailure.h"
#include "platform/model/Desktop.h"
#include "platform/system/Programs.h"

namespace lumaret {

void Models::ConnectCommands() {
    FinRecom.onClick = [this] { ShowRecommendations(); };
    mnuAutor.onClick = [this] { ShowAbout(); };
    cmdSobre.onClick = [this] {
        cmdSobre.hide();
        picSobre.hide();
    };
    cmdRecom.onClick = [this] {
        picRecom.hide();
        cmdRecom.hide();
    };
    OpcionsMinim.onClick = [this] { minimize(); };
    OpcionsSortir.onClick = [this] { Leave(); };
    lblFi.onClick = [this] { Leave(); };
    ModelP.onClick = [this] { LaunchSimulator(); };
    lblSubtitol.onClick = [this] { LaunchSimulator(); };

    onMouseMove = [this](float, float) { ClearHoverFrames(); };
    lblFi.onMouseMove = [this](float, float) {
        ClearHoverFrames();
        lblFi.setBorder(true);
    };
    // The launcher gives no picture to the application-wide custom pointer,
    // so the subtitle shows its own pointing hand.
    lblSubtitol.onMouseMove = [this](float, float) {
        lblSubtitol.setBorder(true);
        platform::setPointer(platform::Pointer::Default);
    };
    Caja.onMouseMove = [this](platform::MouseButton, float, float) { tmrRellotge.setEnabled(true); };
    // Closing the window by the desktop's means leaves as "Sortir" does, so
    // no launcher stays behind without a window.
    onCloseRequest = [this] { Leave(); };
}

// The two panels are alternatives: showing one hides the other.
void Models::ShowRecommendations() {
    picSobre.hide();
    cmdSobre.hide();
    picRecom.show();
    cmdRecom.show();
}

void Models::ShowAbout() {
    picRecom.hide();
    cmdRecom.hide();
    cmdSobre.show();
    picSobre.show();
}

void Models::ClearHoverFrames() {
    lblSubtitol.setBorder(false);
    lblFi.setBorder(false);
}

// The particles stay frozen, nearer ones in front, until the mouse next
// moves over the box; a failed start leaves the launcher as it was.
void Models::LaunchSimulator() {
    tmrRellotge.setEnabled(false);
    FixOverlapOrder();
    platform::setPointer(platform::Pointer::Busy);
    std::string error;
    const bool started = platform::startProgram(simulatorPath_, &error);
    platform::setPointer(platform::Pointer::Default);
    if (!started) platform::messageBox(error + "\n" + StartFailureText(simulatorPath_, error), caption());
}

void Models::Leave() {
    DeleteCalibrationFile(calibrationPath_);
    platform::quitProgram();
}

}  // namespace lumaret
