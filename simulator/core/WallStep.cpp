#include <cmath>

#include "Motion.h"
#include "Projection.h"
#include "platform/model/Twips.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

namespace {

using platform::kPi;

// Circle size at the particle's depth, then its screen place with that size
// in the projection's divisor; the circle follows.
void projectAndDraw(Separacio& f, int i, float s) {
    World& w = f.world;
    const float size = static_cast<float>(s * std::fabs(1.0 - 0.1 * w.PosZ[i] / (w.SceneDepth - s)));
    ProjectParticle(w, i, s, size);
    f.Cercle[i].move(w.ScreenLeft[i], w.ScreenTop[i], w.DrawSize[i], w.DrawSize[i]);
}

}  // namespace

void PolarPosition(Separacio& f, int i, float s, float left) {
    const World& w = f.world;
    const float R = f.BeakerRadius;
    f.PolarDX = static_cast<float>(w.PosX[i] - R - left + s / 2.0);
    f.PolarDZ = static_cast<float>(w.PosZ[i] - R + s / 2.0);
    const double dx = f.PolarDX, dz = f.PolarDZ;
    f.PolarRadius = static_cast<float>(std::sqrt(dx * dx + dz * dz));
    double angle;
    if (dx != 0)
        angle = std::atan(dz / dx);
    else
        angle = dz > 0 ? kPi / 2 : dz < 0 ? -kPi / 2 : 0.0;
    if (dx < 0) angle += kPi;
    f.PolarAngle = static_cast<float>(angle);
}

void ReflectAtWall(Separacio& f, int i, float left) {
    World& w = f.world;
    const float dx = w.PosX[i] - left - f.BeakerRadius;
    const float dz = w.PosZ[i] - f.BeakerRadius;
    double theta;
    if (dx != 0) {
        theta = std::atan(static_cast<double>(dz) / dx);
        if (dx < 0) theta += kPi;
    } else {
        theta = dz > 0 ? kPi / 2 : -kPi / 2;
    }
    const double sn = std::sin(theta), cs = std::cos(theta);
    const float A = static_cast<float>(sn * sn - cs * cs);
    const float B = static_cast<float>(sn * cs);
    const float vx = w.VelX[i], vz = w.VelZ[i];
    w.VelX[i] = vx * A - 2 * vz * B;
    w.VelZ[i] = -2 * vx * B - vz * A;
}

void WallStep(Separacio& f, int i, float s, float left, float surface, float height) {
    World& w = f.world;
    const float R = f.BeakerRadius;
    const float half = s / 2;
    const float inner = R - half;

    // Wall test on the centre.
    w.PosX[i] += half;
    w.PosZ[i] += half;
    const float dx = w.PosX[i] - left - R, dz = w.PosZ[i] - R;
    if (dx * dx + dz * dz >= inner * inner) ReflectAtWall(f, i, left);
    w.PosX[i] -= half;
    w.PosZ[i] -= half;

    w.PosX[i] += w.VelX[i];
    w.PosZ[i] += w.VelZ[i];

    // Both bounces look at the height before the vertical move; with no
    // liquid at all they both hold and cancel.
    const float floorY = surface + height - s;
    if (w.PosY[i] <= surface) w.VelY[i] = -w.VelY[i];
    if (w.PosY[i] >= floorY) w.VelY[i] = -w.VelY[i];
    w.PosY[i] += w.VelY[i];

    // Back onto the wall along the particle's own bearing; the velocity stays.
    PolarPosition(f, i, s, left);
    if (f.PolarRadius > inner) {
        f.PolarRadius = inner;
        w.PosX[i] = static_cast<float>(R + left + f.PolarRadius * std::cos(static_cast<double>(f.PolarAngle)) - half);
        w.PosZ[i] = static_cast<float>(f.PolarRadius * std::sin(static_cast<double>(f.PolarAngle)) + R - half);
    }
    if (w.PosY[i] < surface) w.PosY[i] = surface;
    if (w.PosY[i] > floorY) w.PosY[i] = floorY;

    projectAndDraw(f, i, s);
}

void SwapParticles(Separacio& f, int a, int b) {
    World& w = f.world;
    std::swap(w.PosX[a], w.PosX[b]);
    std::swap(w.PosY[a], w.PosY[b]);
    std::swap(w.PosZ[a], w.PosZ[b]);
    w.ParticleState[a] = -1;
    projectAndDraw(f, a, w.Diameter);
    projectAndDraw(f, b, w.Diameter);
}

}  // namespace vesmora
