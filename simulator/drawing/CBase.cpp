// SPDX-License-Identifier: GPL-3.0-or-later
#include "CBase.h"

#include "FloodSeed.h"

namespace vesmora {

void CBase::Dibujo_Base(platform::PictureBox& Caixa, float Lx, float Ix, float Iy, float Ax, float Ay, int r11, int r12,
                        int r13, int r21, int r22, int r23) {
    platform::Surface& s = Caixa.surface();
    const platform::Rgb edge{r11, r12, r13}, inside{r21, r22, r23};
    s.setFillStyle(platform::FillStyle::Solid);

    // The centre of the parallelogram, where the paint starts.
    const float seedX = Ix + (Lx + Ax) / 2;
    const float seedY = Iy + Ay / 2;

    s.setDrawWidth(2);
    s.setDrawStyle(platform::PenStyle::Solid);
    const float front = Iy + Ay, right = Ix + Lx, backLeft = Ix + Ax, backRight = Ix + Ax + Lx;
    s.line(Ix, front, right, front, edge);      // front edge
    s.line(right, front, backRight, Iy, edge);  // right edge
    s.line(Ix, front, backLeft, Iy, edge);      // left edge
    s.line(backLeft, Iy, backRight, Iy, edge);  // back edge

    FloodFromSeed(Caixa, seedX, seedY, inside);
}

}  // namespace vesmora
