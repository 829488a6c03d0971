// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

#include "platform/toolkit/PictureBox.h"

namespace vesmora {

// Draws an upright cylinder in oblique view: rim, the two halves of the base,
// the side lines and the painted areas (by flood fill from computed seeds).
class CCilindro {
public:
    void Cilindro(platform::PictureBox& Caixa, float Lx, float Ly, float Ix, float Iy, float pr, int16_t Lext,
                  int16_t Lint, float Control_Linea, int r11, int r12, int r13, int r21, int r22, int r23, int r31,
                  int r32, int r33, int r41, int r42, int r43, int r51, int r52, int r53, int r61, int r62, int r63);
};

}  // namespace vesmora
