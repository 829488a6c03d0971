// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "PictureBox.h"
#include "Raster.h"

namespace platform {

// Paints a picture box as it is shown, at model resolution: its raster, then
// its visible circles and rectangles in z-order, each pixel as the shapes
// are drawn on the screen at factor 1. `out` takes the raster's size. For
// whatever wants a whole picture of a box without a toolkit (the runners'
// pictures, a browser).
void paintPictureBox(const PictureBox& box, Raster& out);

// Only the shapes, over what `out` holds.
void paintShapes(const PictureBox& box, Raster& out);

}  // namespace platform
