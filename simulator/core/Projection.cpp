#include "Projection.h"

#include <cmath>

namespace vesmora {

// Double constants make the expressions double; results are stored as single.
void ProjectParticle(World& w, int i, float s, float sDivisor) {
    const double z = w.PosZ[i];
    w.DrawSize[i] = static_cast<float>(s * std::fabs(1.0 - 0.1 * z / (w.SceneDepth - s)));
    const float d = static_cast<float>(z / (w.SceneDepth - sDivisor));
    w.ScreenLeft[i] = static_cast<float>(w.PosX[i] + d * w.ObliqueLength * std::cos(static_cast<double>(w.ObliqueAngle)));
    w.ScreenTop[i] = static_cast<float>(w.PosY[i] - d * w.ObliqueLength * std::sin(static_cast<double>(w.ObliqueAngle)));
}

}  // namespace vesmora
