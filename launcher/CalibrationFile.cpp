// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalibrationFile.h"

#include "NumberText.h"
#include "platform/system/TextFile.h"

namespace lumaret {

bool WriteCalibrationFile(const std::string& path, float targetTickTime, int particleCount) {
    // The tick time is a single-precision value: seven digits show it as written.
    return platform::writeLines(path, {NumberText(targetTickTime), NumberText(particleCount)});
}

void DeleteCalibrationFile(const std::string& path) { platform::deleteFile(path); }

}  // namespace lumaret
