// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The wall step's arithmetic, inline, for the procedures in WallStep.cpp and
// for the tick's loop over every dissolved particle (Motion.cpp), which keeps
// each particle's numbers in registers from its new velocity to its circle.
#include <cmath>

#include "Motion.h"
#include "Projection.h"
#include "SeparacioData.h"
#include "WallStep.h"
#include "platform/toolkit/Maths.h"
#include "platform/toolkit/Shape.h"
#include "platform/toolkit/Twips.h"

namespace vesmora {

namespace wallstep {

// The bearing of a centre (dx, dz) from the axis, for the reflection: the
// quotient is single, the arctangent and pi double, rounded only by the caller.
inline double bearing(float dx, float dz) {
    double angle;
    if (dx != 0) {
        const float slope = dz / dx;
        angle = platform::maths::atan(static_cast<double>(slope));
        if (dx < 0) angle += platform::kPi;
    } else {
        angle = dz > 0 ? platform::kPi / 2 : dz < 0 ? -platform::kPi / 2 : 0.0;
    }
    return angle;
}

// PolarAngle is single: stored after its arctangent, and again after pi is
// added behind the axis. 0 on the axis itself.
inline float polarAngle(float dx, float dz) {
    float angle;
    if (dx != 0) {
        const float slope = dz / dx;
        angle = static_cast<float>(platform::maths::atan(static_cast<double>(slope)));
    } else {
        angle = static_cast<float>(dz > 0 ? platform::kPi / 2 : dz < 0 ? -platform::kPi / 2 : 0.0);
    }
    if (dx < 0) angle = static_cast<float>(angle + platform::kPi);
    return angle;
}

// The distance of a centre (dx, dz) from the axis: the sum of squares in
// single precision, its square root rounded to single.
inline float polarRadius(float dx, float dz) { return std::sqrt(dx * dx + dz * dz); }

// The mirror image of the horizontal velocity (vx, vz) at the wall, for a
// centre (dx, dz) from the axis.
inline void reflect(float dx, float dz, float& vx, float& vz) {
    const double theta = bearing(dx, dz);
    const double sn = platform::maths::sin(theta), cs = platform::maths::cos(theta);
    const float A = static_cast<float>(sn * sn - cs * cs);
    const float B = static_cast<float>(sn * cs);
    const float x = vx, z = vz;
    vx = x * A - 2 * z * B;
    vz = -2 * x * B - z * A;
}

}  // namespace wallstep

// What a wall step of particles of size s needs from the scene, computed once.
struct WallStepSizes {
    WallStepSizes(const SeparacioData& f, float size)
        : s(size),
          R(f.BeakerRadius),
          half(size / 2),
          inner(f.BeakerRadius - size / 2),
          innerSquared(inner * inner),
          depthLessSize(f.world.SceneDepth - size),
          sceneDepth(f.world.SceneDepth),
          obliqueLength(f.world.ObliqueLength) {}
    float s, R, half, inner, innerSquared, depthLessSize, sceneDepth, obliqueLength;
};

// The motion of one wall step of particle i, which starts it with the
// velocity (vx, vy, vz), inside vessel v: writes the particle's position and
// velocity. The same single-precision steps as the procedure, on copies of the
// particle's numbers written back once.
inline void MoveInVessel(SeparacioData& f, const WallStepSizes& k, int i, float vx, float vy, float vz, Vessel v) {
    World& w = f.world;
    float x = w.PosX[i], y = w.PosY[i], z = w.PosZ[i];

    // Wall test on the centre.
    x += k.half;
    z += k.half;
    const float dx = x - v.left - k.R, dz = z - k.R;
    if (dx * dx + dz * dz >= k.innerSquared) wallstep::reflect(dx, dz, vx, vz);
    x -= k.half;
    z -= k.half;

    x += vx;
    z += vz;

    // Both bounces look at the height before the vertical move; with no
    // liquid at all they both hold and cancel.
    const float floorY = v.surface + v.height - k.s;
    if (y <= v.surface) vy = -vy;
    if (y >= floorY) vy = -vy;
    y += vy;

    // PolarPosition and the radial clamp. Inside the wall the bearing is not
    // needed, so PolarDX, PolarDZ, PolarRadius and PolarAngle are set only
    // when the particle is put back on the wall, along its own bearing; its
    // velocity stays.
    const float polarDX = x - k.R - v.left + k.half;
    const float polarDZ = z - k.R + k.half;
    if (wallstep::polarRadius(polarDX, polarDZ) > k.inner) {
        const float angle = wallstep::polarAngle(polarDX, polarDZ);
        f.PolarDX = polarDX;
        f.PolarDZ = polarDZ;
        f.PolarAngle = angle;
        f.PolarRadius = k.inner;
        x = static_cast<float>(k.R + v.left + k.inner * platform::maths::cos(static_cast<double>(angle)) - k.half);
        z = static_cast<float>(k.inner * platform::maths::sin(static_cast<double>(angle)) + k.R - k.half);
    }
    if (y < v.surface) y = v.surface;
    if (y > floorY) y = floorY;

    w.PosX[i] = x;
    w.PosY[i] = y;
    w.PosZ[i] = z;
    w.VelX[i] = vx;
    w.VelY[i] = vy;
    w.VelZ[i] = vz;
}

// The end of the wall step: particle i projected at its own new size (the
// expressions of ObliqueProjection::projectAtOwnSize) and its circle moved.
inline void ProjectInVessel(World& w, platform::Shape& circle, const ObliqueProjection& projection,
                            const WallStepSizes& k, int i) {
    const float x = w.PosX[i], y = w.PosY[i], z = w.PosZ[i];
    const float size = static_cast<float>(k.s * std::fabs(1.0 - 0.1 * z / k.depthLessSize));
    const float d = static_cast<float>(static_cast<double>(z) / (k.sceneDepth - size));
    const float left = static_cast<float>(x + d * k.obliqueLength * projection.cosAngle);
    const float top = static_cast<float>(y - d * k.obliqueLength * projection.sinAngle);
    w.DrawSize[i] = size;
    w.ScreenLeft[i] = left;
    w.ScreenTop[i] = top;
    circle.move(left, top, size, size);
}

}  // namespace vesmora
