// SPDX-License-Identifier: GPL-3.0-or-later
#include "Marking.h"

#include <cmath>

#include "Separacio.h"

namespace vesmora {

namespace {

constexpr Rgb kNormalFill{0, 160, 255}, kNormalBorder{0, 0, 255};
constexpr Rgb kMarkedFill{255, 0, 0}, kMarkedBorder{0, 0, 0};

}  // namespace

void AccionsMarcar_Click(Separacio& f) {
    f.MarkMode = !f.MarkMode;
    f.AccionsMarcar.setChecked(f.MarkMode);
}

// Only particles with a circle count: after a reset the positions of the
// destroyed circles are still in the arrays.
int ParticleAt(const Separacio& f, float x, float y) {
    const World& w = f.world;
    const float half = w.Diameter / 2;
    for (int i = 0; i < w.SolidCount; ++i) {
        if (!f.Cercle.exists(i)) continue;
        const float dx = x - w.ScreenLeft[i] - half, dy = y - w.ScreenTop[i] - half;
        if (std::fabs(dx) <= half && std::fabs(dy) <= half) return i;
    }
    return -1;
}

void Caja_MouseDown(Separacio& f, float x, float y) {
    const int i = ParticleAt(f, x, y);
    if (i < 0 || !f.MarkMode) return;
    platform::Shape& c = f.Cercle[i];
    const bool normal = c.fillColor() == kNormalFill;
    c.setFillColor(normal ? kMarkedFill : kNormalFill);
    c.setBorderColor(normal ? kMarkedBorder : kNormalBorder);
}

}  // namespace vesmora
