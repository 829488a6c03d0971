// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace lumaret {

// The calibration file: two lines ended by CR LF, the target tick time and
// the particle count, each as NumberText (" .07", " 120"). It is written to a
// new file that then replaces the old one, so the simulator never reads half
// a file. False when it cannot be written.
bool WriteCalibrationFile(const std::string& path, float targetTickTime, int particleCount);

// Deletes the calibration file; a file that is not there is no error.
void DeleteCalibrationFile(const std::string& path);

}  // namespace lumaret
