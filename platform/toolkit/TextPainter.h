// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "Control.h"
#include "PictureBox.h"
#include "Raster.h"

namespace platform {

// How a text is set in its box.
struct TextLook {
    TextAlign align = TextAlign::Left;
    bool centredVertically = false;
    bool wrap = false;      // at word boundaries inside the box's width
    bool mnemonic = false;  // "&x" underlines x, "&&" is one "&"
};

// Draws a text into a raster inside `box` (model pixels), clipped to `clip`
// and to the raster. Each glyph's grey coverage is blended with what lies
// beneath, as the desktop draws text smoothly; the lines are spaced and
// aligned as the desktop's labels space and align them. Without fonts it
// draws nothing.
void drawText(Raster& target, const Font& font, const std::string& text, const PixelBox& box, Rgb colour,
              const TextLook& look, const PixelBox& clip);
inline void drawText(Raster& target, const Font& font, const std::string& text, const PixelBox& box, Rgb colour,
                     const TextLook& look) {
    drawText(target, font, text, box, colour, look, box);
}

}  // namespace platform
