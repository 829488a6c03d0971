#include "Projection.h"

#include <cmath>

#include "SeparacioData.h"
#include "platform/model/Maths.h"
#include "platform/model/ShapeArray.h"

namespace vesmora {

// Double constants make the expressions double; results are stored as single.
void ProjectParticle(World& w, int i, float s, float sDivisor) {
    const double z = w.PosZ[i];
    w.DrawSize[i] = static_cast<float>(s * std::fabs(1.0 - 0.1 * z / (w.SceneDepth - s)));
    const float d = static_cast<float>(z / (w.SceneDepth - sDivisor));
    w.ScreenLeft[i] = static_cast<float>(w.PosX[i] + d * w.ObliqueLength * platform::maths::cos(static_cast<double>(w.ObliqueAngle)));
    w.ScreenTop[i] = static_cast<float>(w.PosY[i] - d * w.ObliqueLength * platform::maths::sin(static_cast<double>(w.ObliqueAngle)));
}

void PlaceCircleKeepingSize(SeparacioData& f, platform::ShapeArray& Cercle, int i) {
    World& w = f.world;
    const float size = w.DrawSize[i];
    ProjectParticle(w, i, w.Diameter, w.Diameter);
    w.DrawSize[i] = size;
    Cercle[i].move(w.ScreenLeft[i], w.ScreenTop[i]);
}

}  // namespace vesmora
