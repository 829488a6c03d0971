// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Builds the simulator as its start-up does, on a screen of a given width.
#include <memory>
#include <string>

#include "platform/toolkit/Screen.h"
#include "simulator/app/Program.h"

namespace testing_support {

inline constexpr float kSmallScreen = 12000;   // 800 pixels
inline constexpr float kMiddleScreen = 15360;  // 1024 pixels
inline constexpr float kLargeScreen = 17280;   // 1152 pixels

// A started simulator: the start-up window's first tick has opened the main
// window. No single-instance check; the calibration file is `calibration`.
inline std::unique_ptr<vesmora::Program> startedSimulator(
    float screenWidth = kMiddleScreen, const std::string& calibration = "/nonexistent/Optim_boles.txt") {
    platform::screen().widthTwips = screenWidth;
    auto p = std::make_unique<vesmora::Program>(false, calibration);
    p->start();
    p->startup.Timer1.fire();
    return p;
}

}  // namespace testing_support
