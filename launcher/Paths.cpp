// SPDX-License-Identifier: GPL-3.0-or-later
#include "Paths.h"

namespace lumaret {

namespace {

// Puts a size suffix between a picture's base name and its extension.
std::string variant(const std::string& base, float screenScale) {
    // A scale of 0.8 gives "800" and 1.2 gives "1152"; exactly 1 adds nothing.
    const char* suffix = screenScale < 1 ? "800" : screenScale > 1 ? "1152" : "";
    return "Arxius_models/" + base + suffix + ".jpg";
}

}  // namespace

std::string AboutPicture(float screenScale) { return variant("SobreAquestTreball", screenScale); }
std::string RecommendationsPicture(float screenScale) { return variant("Recomana", screenScale); }

}  // namespace lumaret
