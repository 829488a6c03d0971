// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "Control.h"

namespace platform {

// A label's text is always readable in full: a text that needs more room than
// its label shows (the font realised at a scaled size is rounded to whole
// pixels, a box may show only part of a label) is drawn in the label's font
// made just small enough to fit, in steps of 1 % down to 60 %. Every front
// end decides it with these two functions, so all draw a label alike.

// Whether a text fits a room of whole pixels: one line (that fits unless it
// needs a whole pixel more), or broken into lines at word boundaries.
bool textFits(const Font& f, const std::string& text, int roomWidth, int roomHeight, bool wrap);

// The smallest factor a text is drawn at.
inline constexpr double kSmallestFit = 0.6;

// The factor of the font's size the text is drawn at: 1 when it fits.
double fittingScale(const Font& f, const std::string& text, int roomWidth, int roomHeight, bool wrap);

}  // namespace platform
