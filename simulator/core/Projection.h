// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cmath>

#include "World.h"

namespace platform {
class ShapeArray;
}

namespace vesmora {

// Turns particle i's world position into the size and place of its circle by
// the oblique projection: `s` scales the circle with depth, `sDivisor` is the
// size in the projection's divisor.
void ProjectParticle(World& w, int i, float s, float sDivisor);

// The cosine and sine of the oblique angle in double. The angle is set once
// per scene, so they are worked out again only when it changes (down to its
// bits, the sign of a zero included).
struct ObliqueDirection {
    double cosAngle, sinAngle;
};
const ObliqueDirection& ObliqueDirectionOf(float obliqueAngle);

// ProjectParticle for the loops that project every dissolved particle in a
// tick. Gives exactly what ProjectParticle gives: the same expressions in the
// same precision.
struct ObliqueProjection {
    explicit ObliqueProjection(const World& w) {
        const ObliqueDirection& d = ObliqueDirectionOf(w.ObliqueAngle);
        cosAngle = d.cosAngle;
        sinAngle = d.sinAngle;
    }

    void project(World& w, int i, float s, float sDivisor) const {
        w.DrawSize[i] = sizeAtDepth(w, i, s);
        place(w, i, sDivisor);
    }
    // The circle size at the particle's depth first, then the projection with
    // that new size in the divisor.
    void projectAtOwnSize(World& w, int i, float s) const {
        w.DrawSize[i] = sizeAtDepth(w, i, s);
        place(w, i, w.DrawSize[i]);
    }

    double cosAngle, sinAngle;

private:
    static float sizeAtDepth(const World& w, int i, float s) {
        return static_cast<float>(s * std::fabs(1.0 - 0.1 * w.PosZ[i] / (w.SceneDepth - s)));
    }
    void place(World& w, int i, float sDivisor) const {
        const float d = static_cast<float>(static_cast<double>(w.PosZ[i]) / (w.SceneDepth - sDivisor));
        w.ScreenLeft[i] = static_cast<float>(w.PosX[i] + d * w.ObliqueLength * cosAngle);
        w.ScreenTop[i] = static_cast<float>(w.PosY[i] - d * w.ObliqueLength * sinAngle);
    }
};

struct SeparacioData;

// Moves circle i to where particle i now projects, with the diameter in the
// divisor, as the agitation and the pours do; the circle keeps its drawn size.
void PlaceCircleKeepingSize(SeparacioData& f, platform::ShapeArray& Cercle, int i);

}  // namespace vesmora
