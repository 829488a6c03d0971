// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The screen the programs run on: the width in twips of a maximised window.
// The Qt binding fills it in from the real screen; tests set it directly.
struct ScreenInfo {
    float widthTwips = 15360.0f;   // 1024 pixels
    float heightTwips = 11520.0f;  // 768 pixels
};

ScreenInfo& screen();

}  // namespace platform
