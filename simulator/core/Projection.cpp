// SPDX-License-Identifier: GPL-3.0-or-later
#include "Projection.h"

#include <cmath>
#include <cstdint>
#include <cstring>

#include "SeparacioData.h"
#include "platform/toolkit/Maths.h"
#include "platform/toolkit/ShapeArray.h"

namespace vesmora {

// Computes where a particle's circle is drawn and how large it is, from its world position and the
// scene's depth and oblique angle. The cosine and sine come from a one-entry cache for each
// thread, so no lock is needed. The returned reference points into that cache, and a later call on
// the same thread with another angle changes what it shows.
const ObliqueDirection& ObliqueDirectionOf(float obliqueAngle) {
    struct Cached {
        bool known = false;
        uint32_t angleBits = 0;
        ObliqueDirection direction{};
    };
    thread_local Cached cached;
    uint32_t bits;
    // Comparing bits also lets a NaN angle match itself, which a float comparison would never do.
    std::memcpy(&bits, &obliqueAngle, sizeof bits);
    if (!cached.known || cached.angleBits != bits) {
        const double angle = obliqueAngle;
        cached = {true, bits, {platform::maths::cos(angle), platform::maths::sin(angle)}};
    }
    return cached.direction;
}

// Double constants make the expressions double; results are stored as single.
void ProjectParticle(World& w, int i, float s, float sDivisor) {
    // SceneDepth must differ from both s and sDivisor, which are subtracted from it in the
    // divisors. With SceneDepth 1064, both sizes 64 and z 1000, the circle size is 64 * 0.9 = 57.6
    // and d is 1, a shift of one full ObliqueLength along the angle.
    const double z = w.PosZ[i];
    w.DrawSize[i] = static_cast<float>(s * std::fabs(1.0 - 0.1 * z / (w.SceneDepth - s)));
    const float d = static_cast<float>(z / (w.SceneDepth - sDivisor));
    const ObliqueDirection& oblique = ObliqueDirectionOf(w.ObliqueAngle);
    w.ScreenLeft[i] = static_cast<float>(w.PosX[i] + d * w.ObliqueLength * oblique.cosAngle);
    w.ScreenTop[i] = static_cast<float>(w.PosY[i] - d * w.ObliqueLength * oblique.sinAngle);
}

void PlaceCircleKeepingSize(SeparacioData& f, platform::ShapeArray& Cercle, int i) {
    World& w = f.world;
    // ProjectParticle overwrites DrawSize, so the old size is saved here and put back after the
    // call; only the position changes.
    const float size = w.DrawSize[i];
    ProjectParticle(w, i, w.Diameter, w.Diameter);
    w.DrawSize[i] = size;
    Cercle[i].move(w.ScreenLeft[i], w.ScreenTop[i]);
}

}  // namespace vesmora
