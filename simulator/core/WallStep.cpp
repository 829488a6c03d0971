#include <cmath>

#include "Motion.h"
#include "platform/model/Twips.h"
#include "SeparacioData.h"
#include "platform/model/ShapeArray.h"

namespace vesmora {

namespace {

using platform::kPi;

// The bearing of a centre (dx, dz) from the axis, for the reflection: the
// quotient is single, the arctangent and pi double, rounded only by the caller.
double bearing(float dx, float dz) {
    double angle;
    if (dx != 0) {
        const float slope = dz / dx;
        angle = std::atan(static_cast<double>(slope));
        if (dx < 0) angle += kPi;
    } else {
        angle = dz > 0 ? kPi / 2 : dz < 0 ? -kPi / 2 : 0.0;
    }
    return angle;
}

// PolarAngle is single: stored after its arctangent, and again after pi is
// added behind the axis. 0 on the axis itself.
float polarAngle(float dx, float dz) {
    float angle;
    if (dx != 0) {
        const float slope = dz / dx;
        angle = static_cast<float>(std::atan(static_cast<double>(slope)));
    } else {
        angle = static_cast<float>(dz > 0 ? kPi / 2 : dz < 0 ? -kPi / 2 : 0.0);
    }
    if (dx < 0) angle = static_cast<float>(angle + kPi);
    return angle;
}

// The distance of a centre (dx, dz) from the axis: the sum of squares in
// single precision, its square root rounded to single.
float polarRadius(float dx, float dz) { return std::sqrt(dx * dx + dz * dz); }

// Projects particle i at size s with its new circle size in the divisor, as
// the wall step and the swap do; the circle follows.
void projectAndDraw(SeparacioData& f, platform::ShapeArray& Cercle, const ObliqueProjection& projection, int i, float s) {
    World& w = f.world;
    projection.projectAtOwnSize(w, i, s);
    Cercle[i].move(w.ScreenLeft[i], w.ScreenTop[i], w.DrawSize[i], w.DrawSize[i]);
}

}  // namespace

// All in single precision: no double constant enters the differences.
void PolarPosition(SeparacioData& f, int i, float s, float left) {
    const World& w = f.world;
    const float R = f.BeakerRadius;
    f.PolarDX = w.PosX[i] - R - left + s / 2;
    f.PolarDZ = w.PosZ[i] - R + s / 2;
    f.PolarRadius = polarRadius(f.PolarDX, f.PolarDZ);
    f.PolarAngle = polarAngle(f.PolarDX, f.PolarDZ);
}

namespace {

// The mirror image of the horizontal velocity (vx, vz) at the wall, for a
// centre (dx, dz) from the axis.
void reflect(float dx, float dz, float& vx, float& vz) {
    const double theta = bearing(dx, dz);
    const double sn = std::sin(theta), cs = std::cos(theta);
    const float A = static_cast<float>(sn * sn - cs * cs);
    const float B = static_cast<float>(sn * cs);
    const float x = vx, z = vz;
    vx = x * A - 2 * z * B;
    vz = -2 * x * B - z * A;
}

}  // namespace

void ReflectAtWall(SeparacioData& f, int i, float left) {
    World& w = f.world;
    reflect(w.PosX[i] - left - f.BeakerRadius, w.PosZ[i] - f.BeakerRadius, w.VelX[i], w.VelZ[i]);
}

void WallStep(SeparacioData& f, platform::ShapeArray& Cercle, int i, float s, float left, float surface, float height) {
    WallStep(f, Cercle, ObliqueProjection(f.world), i, s, left, surface, height);
}

// Works on copies of the particle's numbers, written back once: the same
// single-precision steps, without a round trip through memory for each.
void WallStep(SeparacioData& f, platform::ShapeArray& Cercle, const ObliqueProjection& projection, int i, float s,
              float left, float surface, float height) {
    World& w = f.world;
    const float R = f.BeakerRadius;
    const float half = s / 2;
    const float inner = R - half;
    float x = w.PosX[i], y = w.PosY[i], z = w.PosZ[i];
    float vx = w.VelX[i], vy = w.VelY[i], vz = w.VelZ[i];

    // Wall test on the centre.
    x += half;
    z += half;
    const float dx = x - left - R, dz = z - R;
    if (dx * dx + dz * dz >= inner * inner) reflect(dx, dz, vx, vz);
    x -= half;
    z -= half;

    x += vx;
    z += vz;

    // Both bounces look at the height before the vertical move; with no
    // liquid at all they both hold and cancel.
    const float floorY = surface + height - s;
    if (y <= surface) vy = -vy;
    if (y >= floorY) vy = -vy;
    y += vy;

    // PolarPosition and the radial clamp. Inside the wall the bearing is not
    // needed, so PolarDX, PolarDZ, PolarRadius and PolarAngle are set only
    // when the particle is put back on the wall, along its own bearing; its
    // velocity stays.
    const float polarDX = x - R - left + half;
    const float polarDZ = z - R + half;
    if (polarRadius(polarDX, polarDZ) > inner) {
        const float angle = polarAngle(polarDX, polarDZ);
        f.PolarDX = polarDX;
        f.PolarDZ = polarDZ;
        f.PolarAngle = angle;
        f.PolarRadius = inner;
        x = static_cast<float>(R + left + inner * std::cos(static_cast<double>(angle)) - half);
        z = static_cast<float>(inner * std::sin(static_cast<double>(angle)) + R - half);
    }
    if (y < surface) y = surface;
    if (y > floorY) y = floorY;

    w.PosX[i] = x;
    w.PosY[i] = y;
    w.PosZ[i] = z;
    w.VelX[i] = vx;
    w.VelY[i] = vy;
    w.VelZ[i] = vz;
    projectAndDraw(f, Cercle, projection, i, s);
}

void SwapParticles(SeparacioData& f, platform::ShapeArray& Cercle, int a, int b) {
    World& w = f.world;
    std::swap(w.PosX[a], w.PosX[b]);
    std::swap(w.PosY[a], w.PosY[b]);
    std::swap(w.PosZ[a], w.PosZ[b]);
    w.ParticleState[a] = -1;
    const ObliqueProjection projection(w);
    projectAndDraw(f, Cercle, projection, a, w.Diameter);
    projectAndDraw(f, Cercle, projection, b, w.Diameter);
}

}  // namespace vesmora
