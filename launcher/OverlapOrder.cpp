// Orders the frozen picture of the title window's particles.
#include <cmath>

#include "Models.h"

namespace lumaret {

// A larger circle is nearer the viewer. The order is decided pair by pair, so
// a later pair may send a circle behind one an earlier pair put it in front of.
void Models::FixOverlapOrder() {
    const ParticleBox& b = Particles;
    for (int i = 0; i < b.ParticleCount; ++i) {
        for (int j = i + 1; j < b.ParticleCount; ++j) {
            const float dx = b.ScreenLeft[i] - b.ScreenLeft[j], dy = b.ScreenTop[i] - b.ScreenTop[j];
            const float d = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy));
            if (!((b.DrawSize[i] + b.DrawSize[j]) / 2 > d)) continue;
            platform::Shape& c = Particles.circle(i);
            if (b.DrawSize[j] < b.DrawSize[i])
                c.bringToFront();
            else
                c.sendToBack();
            c.move(b.ScreenLeft[i], b.ScreenTop[i]);
        }
    }
}

}  // namespace lumaret
