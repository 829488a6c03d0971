// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace lumaret {

// The simulator, relative to the launcher's working folder.
#ifdef _WIN32
inline const std::string kSimulatorPath = "Arxius_models/Vesmora.exe";
#else
inline const std::string kSimulatorPath = "Arxius_models/Vesmora";
#endif

// The water surface behind the title window.
inline const std::string kWaterPicture = "Arxius_models/FonsAigua.jpg";

// The pictures of the two panels for a screen scale: the base ones at 1,
// the 800 ones below it and the 1152 ones above it.
std::string AboutPicture(float screenScale);
std::string RecommendationsPicture(float screenScale);

}  // namespace lumaret
