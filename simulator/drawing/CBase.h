// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/toolkit/PictureBox.h"

namespace vesmora {

// Draws a flat horizontal plate in oblique view: a parallelogram whose front
// and back edges are horizontal, outlined in colour 1 and painted in colour 2.
class CBase {
public:
    void Dibujo_Base(platform::PictureBox& Caixa, float Lx, float Ix, float Iy, float Ax, float Ay, int r11, int r12,
                     int r13, int r21, int r22, int r23);
};

}  // namespace vesmora
