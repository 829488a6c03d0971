#pragma once
#include <cstdint>
#include <vector>

#include "platform/model/PictureBox.h"

namespace platform::web {

// A picture box as it is shown, at `scale` device pixels a model pixel: its
// drawing and its visible shapes in z-order, as RGBA bytes for a canvas.
void renderBox(const PictureBox& box, double scale, std::vector<uint8_t>& rgba, int& width, int& height);
// Drops what was kept for drawing a box that goes.
void forgetBox(const PictureBox& box);

}  // namespace platform::web
