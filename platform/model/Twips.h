#pragma once
#include <cmath>

namespace platform {

// Positions and sizes are kept in twips exactly as the program computes them;
// only what is shown is rounded, at 15 twips a pixel (96 dots per inch).
inline constexpr float kTwipsPerPixel = 15.0f;

inline int twipsToPixels(float twips) {
    return static_cast<int>(std::lround(static_cast<double>(twips) / kTwipsPerPixel));
}

inline float pixelsToTwips(int pixels) { return static_cast<float>(pixels) * kTwipsPerPixel; }

// Degrees to radians with the constant the programs use.
inline constexpr double kPi = 3.14159265358979;
inline constexpr double degreesToRadians(double degrees) { return degrees * kPi / 180.0; }

}  // namespace platform
