// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumaret {

// The launcher's program-wide values: the screen class found at start-up,
// read by the title window's layout.
struct Module {
    float ScreenScale = 1.0f;
    bool ScreenRescale = false;
};

}  // namespace lumaret
