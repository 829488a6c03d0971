// SPDX-License-Identifier: GPL-3.0-or-later
// Orders the frozen picture of the title window's particles.
#include "OverlapOrder.h"

#include <cmath>
#include <vector>

#include "Models.h"

namespace lumaret {

// A larger circle is nearer the viewer. The order is decided pair by pair, so
// a later pair may send a circle behind one an earlier pair put it in front of.
// The moves are collected and made in one pass at the end, which gives the
// order that making each of them at once gives.
void FixOverlapOrder(Models& w) {
    const ParticleBox& b = w.Particles;
    std::vector<platform::ZMove> moves;
    for (int i = 0; i < b.ParticleCount; ++i) {
        for (int j = i + 1; j < b.ParticleCount; ++j) {
            const float dx = b.ScreenLeft[i] - b.ScreenLeft[j], dy = b.ScreenTop[i] - b.ScreenTop[j];
            const float d = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
            if (!((b.DrawSize[i] + b.DrawSize[j]) / 2 > d)) continue;
            platform::Shape& c = w.Particles.circle(i);
            moves.push_back({&c, b.DrawSize[j] < b.DrawSize[i]});
            c.move(b.ScreenLeft[i], b.ScreenTop[i]);
        }
    }
    w.Caja.moveInZOrder(moves);
}

}  // namespace lumaret
