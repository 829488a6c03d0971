// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Rgb.h"
#include "platform/toolkit/Twips.h"

namespace vesmora {

// Paints, with `color`, the connected area of the surface colour found at the
// seed (twips, rounded to the nearest pixel). The fill colour stays set.
inline void FloodFromSeed(platform::PictureBox& Caixa, float x, float y, platform::Rgb color) {
    platform::Surface& s = Caixa.surface();
    s.setFillColor(color);
    s.floodFill(platform::twipsToPixels(x), platform::twipsToPixels(y));
}

}  // namespace vesmora
