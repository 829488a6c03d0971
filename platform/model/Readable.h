// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Rgb.h"

namespace platform {

// Relative luminance of a colour, 0 (black) to 1 (white), with the sRGB
// channels weighed as the accessibility guidelines weigh them.
double luminance(Rgb c);
// The contrast ratio of two colours, 1 to 21.
double contrastRatio(Rgb a, Rgb b);
// The text colour a binding shows for `fore` on `back`: `fore` itself where
// it reads at 4.5:1, else the same hue darkened (on a light back) or
// lightened (on a dark one) a tenth at a time until it does. Both bindings
// show the program's colours through this one rule.
Rgb readableOn(Rgb fore, Rgb back);

}  // namespace platform
