// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/toolkit/Twips.h"

namespace platform::view {

// Twips to model pixels without rounding, for layouts scaled by a display
// factor, and back, for the pointer's place in the model's units.
inline double pixelsOf(float twips) { return static_cast<double>(twips) / kTwipsPerPixel; }
inline float twipsOf(double pixels) { return static_cast<float>(pixels * kTwipsPerPixel); }

}  // namespace platform::view
