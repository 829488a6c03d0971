// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Raster.h"

namespace platform::web {

// A piece of a box's canvas to put again: device pixels at (x, y), each word
// in the canvas's byte order (R, G, B, A in memory); or, when `solid`, the
// rectangle filled with the one word `colour` and no pixels to copy.
struct CanvasPatch {
    int x = 0, y = 0, width = 0, height = 0;
    Raster pixels;
    bool solid = false;
    uint32_t colour = 0;
    const uint8_t* rgba() const { return reinterpret_cast<const uint8_t*>(pixels.data()); }
};

// Where a piece of a box goes (the page's canvas), with the canvas's whole
// size; a piece of no pixels only sets that size.
using PutPiece = std::function<void(const CanvasPatch& piece, int width, int height)>;

// A picture box as it is shown, at `scale` device pixels a model pixel: its
// drawing and its visible shapes in z-order. Only what changed since the
// last call is drawn again (the box's dirty boxes, in tiles), unless the
// whole box is dirty or its size or scale changed. The pieces are painted in
// `piece` one after the other, each handed to `put` before the next. A blank
// box painted whole goes as one solid piece, then the tiles its shapes touch.
void renderBox(const PictureBox& box, double scale, CanvasPatch& piece, const PutPiece& put);
// Drops what was kept for drawing a box that goes.
void forgetBox(const PictureBox& box);

}  // namespace platform::web
