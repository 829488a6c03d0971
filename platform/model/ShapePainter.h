#pragma once
#include <QPainter>

#include "PictureBox.h"

namespace platform {

// Paints a picture box as it is shown: the raster, then its visible shapes in
// z-order. Used by the Qt binding and by anything that wants a picture of a box.
void paintPictureBox(const PictureBox& box, QPainter& painter);

}  // namespace platform
