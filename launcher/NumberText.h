// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace lumaret {

// A number as text the way the calibration file holds it: a space in front of
// a number that is not negative, a minus sign otherwise, no leading zero
// before the point of a fraction, at most seven significant digits
// (0.07 gives " .07", 120 gives " 120", -0.5 gives "-.5").
std::string NumberText(double value);

}  // namespace lumaret
