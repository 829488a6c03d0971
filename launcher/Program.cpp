#include "Program.h"

#include "ModelsCommands.h"
#include "platform/system/Programs.h"

namespace lumaret {

namespace {

std::string orPlatformPlace(std::string path) { return path.empty() ? platform::calibrationFilePath() : path; }

}  // namespace

Program::Program(std::string calibrationPath, std::string simulatorPath)
    : startup(module),
      calibration(orPlatformPlace(calibrationPath)),
      title(module, calibration.calibrationPath(), std::move(simulatorPath)) {
    startup.showCalibration = [this] { calibration.showWindow(); };
    calibration.showTitle = [this] { title.showWindow(); };
    // Closing the start-up or the calibration window by the desktop's means
    // leaves the launcher, as the title window's "Sortir" does.
    startup.onCloseRequest = [this] { Leave(title); };
    calibration.onCloseRequest = [this] { Leave(title); };
}

}  // namespace lumaret
