// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace lumaret {

// The most particles a side of the simulator's solid block, whatever the count.
constexpr int kLargestBlockSide = 6;

// The particles a side of the simulator's solid block for a calibrated count,
// as the simulator works it out: the cube root, rounded, from 4 to 6.
int BlockSideFor(int count);

// The line the title window shows about the calibration that has just ended.
std::string CalibrationResult(int count, bool written);

// The calibration's progress line: the measurement under way, at most
// `last`, and the particles it moves.
std::string CalibrationProgress(int measurement, int last, int count);

}  // namespace lumaret
