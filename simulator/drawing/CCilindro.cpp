// SPDX-License-Identifier: GPL-3.0-or-later
#include "CCilindro.h"

#include "FloodSeed.h"

namespace vesmora {

namespace {

// Half a turn as the single-precision constant the drawing uses.
constexpr float kHalfTurn = 3.1415927f;

}  // namespace

void CCilindro::Cilindro(platform::PictureBox& Caixa, float Lx, float Ly, float Ix, float Iy, float pr, int16_t Lext,
                         int16_t Lint, float Control_Linea, int r11, int r12, int r13, int r21, int r22, int r23,
                         int r31, int r32, int r33, int r41, int r42, int r43, int r51, int r52, int r53, int r61,
                         int r62, int r63) {
    platform::Surface& s = Caixa.surface();
    const platform::Rgb rim{r11, r12, r13}, base{r21, r22, r23}, sides{r31, r32, r33};
    const platform::Rgb opening{r41, r42, r43}, baseInside{r51, r52, r53}, body{r61, r62, r63};

    const float radius = Lx / 2;
    const float centreX = Ix + radius;
    const float baseY = Iy + Ly;
    const float right = Ix + Lx;

    s.setFillStyle(platform::FillStyle::Solid);
    s.setDrawWidth(Lext);

    // The rim is closed, so it is painted at once with whatever fill colour
    // the previous drawing left; the first seed below repaints it.
    s.ellipse(centreX, Iy, radius, rim, pr);

    // Base: the front half through the bottom, the back half (behind the body)
    // with the thinner pen.
    s.arc(centreX, baseY, radius, base, kHalfTurn, 0.0, pr);
    s.setDrawWidth(Lint);
    s.arc(centreX, baseY, radius, base, 0.0, kHalfTurn, pr);

    // Side lines, reaching above the rim by Control_Linea of Iy.
    s.setDrawWidth(Lext);
    const float sideTop = (1 - Control_Linea) * Iy;
    s.line(Ix, sideTop, Ix, baseY, sides);
    s.line(right, sideTop, right, baseY, sides);

    // Seeds 92 % of the vertical radius inside the rim's back edge and the
    // base's front edge, then three across the middle of the body.
    const double edgeInset = 0.46 * pr * Lx;
    const float middleY = Iy + Ly / 2;
    FloodFromSeed(Caixa, centreX, static_cast<float>(Iy - edgeInset), opening);
    FloodFromSeed(Caixa, centreX, static_cast<float>(baseY + edgeInset), baseInside);
    FloodFromSeed(Caixa, static_cast<float>(Ix + 0.01 * Lx), middleY, body);
    FloodFromSeed(Caixa, static_cast<float>(Ix + 0.5 * Lx), middleY, body);
    FloodFromSeed(Caixa, static_cast<float>(Ix + 0.99 * Lx), middleY, body);
}

}  // namespace vesmora
