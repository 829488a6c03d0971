// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>

namespace platform {

// Positions and sizes are kept in twips exactly as the program computes them;
// only what is shown is rounded, at 15 twips a pixel (96 dots per inch).
inline constexpr float kTwipsPerPixel = 15.0f;

// Rounds half away from zero, as std::lround does, without its library call:
// every moved shape rounds its old and new place, hundreds of times a tick.
// The fraction left by truncation is exact in double, so the result is
// std::lround's for every value; beyond the range of a long, and for NaN,
// std::lround itself answers.
inline long roundHalfAway(double v) {
    if (!(std::fabs(v) < 4.0e18)) return std::lround(v);
    const long t = static_cast<long>(v);
    const double fraction = v - static_cast<double>(t);
    // Without branches: the fraction of a moving shape's place is as good as
    // random, and a mispredicted branch costs more than the arithmetic.
    return t + static_cast<long>(fraction >= 0.5) - static_cast<long>(fraction <= -0.5);
}

inline int twipsToPixels(float twips) {
    return static_cast<int>(roundHalfAway(static_cast<double>(twips) / kTwipsPerPixel));
}

inline float pixelsToTwips(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// Degrees to radians with the constant the programs use.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double degreesToRadians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace platform
