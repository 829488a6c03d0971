// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "CalibrationFile.h"
#include "ModelsCommands.h"
#include "platform/system/Programs.h"
#include "platform/system/WindowFunctions.h"

namespace lumaret {

namespace {

std::string orPlatformPlace(std::string path) { return path.empty() ? platform::calibrationFilePath() : path; }

}  // namespace

Program::Program(std::string calibrationPath, std::string simulatorPath, bool singleInstance)
    : startup(module),
      calibration(orPlatformPlace(calibrationPath)),
      title(module, calibration.calibrationPath(), std::move(simulatorPath)) {
    startup.showCalibration = [this] { calibration.showWindow(); };
    calibration.showTitle = [this] {
        title.showWindow();
        title.ShowCalibrationResult(calibration.Particles.ParticleCount, calibration.fileWritten());
        if (onCalibrated && calibration.fileWritten()) onCalibrated(calibration.Particles.ParticleCount);
    };
    // Closing the start-up or the calibration window by the desktop's means
    // leaves the launcher, as the title window's "Sortir" does.
    startup.onCloseRequest = [this] { Leave(title); };
    calibration.onCloseRequest = [this] { Leave(title); };
    if (singleInstance) {
        guard_ = std::make_unique<platform::InstanceGuard>("Lumaret");
        // The one found is the last loaded: the title window once it is open.
        guard_->registerWindow(calibration);
        guard_->registerWindow(title);
    }
}

Program::~Program() = default;

bool Program::useKeptCalibration(int count) {
    if (!Optim_Boles::IsCalibratedCount(count)) return false;
    startup.showCalibration = [this, count] {
        const bool written = WriteCalibrationFile(calibration.calibrationPath(), Optim_Boles::kTargetTickTime, count);
        title.showWindow();
        title.ShowCalibrationResult(count, written);
    };
    return true;
}

bool Program::start() {
    if (guard_ && guard_->anotherInstanceRunning()) {
        const platform::WindowHandle other = platform::FindWindowA("Lumaret", title.caption());
        if (platform::IsIconic(other)) platform::ShowWindow(other, platform::SW_RESTORE);
        platform::SetForegroundWindow(other);
        return false;
    }
    startup.showWindow();
    return true;
}

}  // namespace lumaret
