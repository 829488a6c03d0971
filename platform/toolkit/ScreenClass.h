// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// The three screen classes, by the width in twips of a maximised window:
// below 14000 the layout shrinks to 0.78125, above 16000 it grows to 1.125,
// and from 14000 to 16000 inclusive it stays as designed.
struct ScreenClass {
    float scale = 1.0f;
    bool rescale = false;
};

inline ScreenClass classifyScreen(float widthTwips) {
    ScreenClass c;
    if (widthTwips > 16000) c = {1.125f, true};
    if (widthTwips < 14000) c = {0.78125f, true};
    return c;
}

}  // namespace platform
