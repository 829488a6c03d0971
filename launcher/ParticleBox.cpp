// SPDX-License-Identifier: GPL-3.0-or-later
#include "ParticleBox.h"

#include <cmath>
#include <cstdint>

#include "platform/system/Random.h"
#include "platform/toolkit/Maths.h"
#include "platform/toolkit/Twips.h"

namespace lumaret {

namespace {

// Moves equal spheres through a three-dimensional world and draws them as circles in oblique
// projection. CreateParticles gives each one a colour, a place and a velocity; StepParticles then
// takes them in turn through collisions, walls and drawing. Positions, velocities, screen places
// and circles share one index. The owner sets the world, diameter and shifts and calls
// ConfigureOblique before creating particles.
constexpr int kPositionDraws = 9;

// For a world of 5000 and a diameter of 400 the draw ends short of the high wall at 4600.
float drawCoordinate(float world, float diameter) { return std::floor((world - diameter - 1.0f) * platform::rnd()); }

float cosineOfDegrees(float degrees) {
    return static_cast<float>(platform::maths::cos(platform::degreesToRadians(degrees)));
}

// Velocity components are stored in a 16-bit integer when they are exchanged:
// the fraction is lost, halves going to the even neighbour. The components
// never exceed the speed of a new particle, so they always fit.
float roundTo16Bit(float v) { return static_cast<float>(static_cast<int16_t>(std::nearbyint(v))); }

}  // namespace

ParticleBox::ParticleBox(platform::PictureBox& Caja)
    : Cercle_(std::make_unique<platform::ShapeArray>(Caja, "Cercle", platform::ShapeType::Circle)) {
    // Element 0 comes with the array, so loading starts at 1.
    for (int i = 1; i < kCircles; ++i) Cercle_->load(i);
    for (int i = 0; i < kCircles; ++i) circle(i).hide();
}

// Shifts of 1000 and 1000 give a length of about 1414 and an angle of 45 degrees, held in radians.
// Call it again after changing either shift; ObliqueDX must be above 0, since the quotient alone
// cannot tell opposite directions apart.
void ParticleBox::ConfigureOblique() {
    ObliqueLength = static_cast<float>(std::sqrt(double(ObliqueDX) * ObliqueDX + double(ObliqueDY) * ObliqueDY));
    ObliqueAngle = static_cast<float>(platform::maths::atan(double(ObliqueDY / ObliqueDX)));
}

// The fraction f is 0 at the front and 1 at the far wall. With world 5000, diameter 400, shifts of
// 1000 and shrink 0.2, a particle at z 2300 has f 0.5: it is drawn 500 right of and 500 below its
// x and y, at size 360.
float ParticleBox::ProjectParticle(int i) {
    const float f = PosZ[i] / (WorldZ - Diameter);
    const double along = f * ObliqueLength;
    // This runs for each particle at each step, so the cosine and sine are kept until the angle
    // changes.
    if (!(ObliqueAngle == angleOfCosine_)) {
        angleOfCosine_ = ObliqueAngle;
        cosAngle_ = platform::maths::cos(double(ObliqueAngle));
        sinAngle_ = platform::maths::sin(double(ObliqueAngle));
    }
    ScreenLeft[i] = static_cast<float>(along * cosAngle_ + PosX[i]);
    ScreenTop[i] = static_cast<float>(double(PosY[i] + ObliqueDY) - along * sinAngle_);
    const float size = Diameter * std::fabs(1.0f - f * DepthShrink);
    if (DepthShrink != 0) DrawSize[i] = size;
    return size;
}

void ParticleBox::PlaceCircle(int i) {
    const float size = ProjectParticle(i);
    circle(i).move(ScreenLeft[i], ScreenTop[i], size, size);
}

// Compares only with particles 0 to i - 1, so they must be placed in index order.
void ParticleBox::DrawPosition(int i) {
    const float minimum = Diameter * Diameter;
    const auto overlapsEarlier = [&] {
        for (int j = 0; j < i; ++j) {
            const float dx = PosX[i] - PosX[j], dy = PosY[i] - PosY[j], dz = PosZ[i] - PosZ[j];
            if (dx * dx + dy * dy + dz * dz < minimum) return true;
        }
        return false;
    };
    // The ninth draw stays even when it overlaps: the collisions part them later.
    for (int draw = 1;; ++draw) {
        PosX[i] = drawCoordinate(WorldX, Diameter);
        PosY[i] = drawCoordinate(WorldY, Diameter);
        PosZ[i] = drawCoordinate(WorldZ, Diameter);
        if (draw == kPositionDraws || !overlapsEarlier()) return;
    }
}

// Limits the second angle so that the squares of the first two cosines add up to no more than 1. A
// first angle of 60 allows 30 to 150; if the second is 90, the cosines are 0.5, 0 and about 0.87.
void ParticleBox::DrawDirection(float random1, float random2) {
    DirAngle1 = 180.0f * random1;
    if (DirAngle1 > 90) {
        DirAngle2Min = DirAngle1 - 90;
        DirAngle2Max = 270 - DirAngle1;
    } else {
        DirAngle2Min = 90 - DirAngle1;
        DirAngle2Max = DirAngle1 + 90;
    }
    DirAngle2 = DirAngle2Min + (DirAngle2Max - DirAngle2Min) * random2;
    DirCos1 = cosineOfDegrees(DirAngle1);
    DirCos2 = cosineOfDegrees(DirAngle2);
    // At the ends of the range of the second angle nothing is left for the
    // third cosine; it is then 1 and the particle is faster than the others.
    const double rest = 1.0 - double(DirCos1) * DirCos1 - double(DirCos2) * DirCos2;
    DirCos3 = rest > 0 ? static_cast<float>(std::sqrt(rest)) : 1.0f;
}

// The third cosine is never negative. Dealing the three out in one of six orders, k from 1 to 6,
// keeps that bias from falling on a single axis.
void ParticleBox::AssignVelocity(int i, int k) {
    const float c1 = DirCos1, c2 = DirCos2, c3 = DirCos3;
    float x, y, z;
    switch (k) {
        case 1: x = c1, y = c2, z = c3; break;
        case 2: x = c1, y = c3, z = c2; break;
        case 3: x = c2, y = c1, z = c3; break;
        case 4: x = c2, y = c3, z = c1; break;
        case 5: x = c3, y = c1, z = c2; break;
        default: x = c3, y = c2, z = c1; break;
    }
    VelX[i] = ParticleSpeed * x;
    VelY[i] = ParticleSpeed * y;
    VelZ[i] = ParticleSpeed * z;
}

void ParticleBox::CreateParticles() {
    // Hides them all, so that a smaller count leaves no earlier circle showing.
    for (int i = 0; i < kCircles; ++i) circle(i).hide();
    // Where the particles are re-seeded from the clock, the process's one
    // generator simply keeps running.
    for (int i = 0; i < ParticleCount; ++i) {
        platform::Shape& c = circle(i);
        const platform::Rgb colour = circleColor ? circleColor() : c.fillColor();
        c.setFillColor(colour);
        c.setBorderColor(colour);
        DrawPosition(i);
        PlaceCircle(i);
        c.show();
        ParticleSpeed = Diameter;
        // Separate statements fix the order of the draws, which call arguments would leave open.
        const float random1 = platform::rnd();
        const float random2 = platform::rnd();
        DrawDirection(random1, random2);
        AssignVelocity(i, static_cast<int>(std::floor(6.0f * platform::rnd() + 1.0f)));
    }
}

// Looks only at later particles, so each pair is tested once a step.
void ParticleBox::CollideParticle(int p) {
    for (int k = p + 1; k < ParticleCount; ++k) {
        const float dx = PosX[k] - PosX[p], dy = PosY[k] - PosY[p], dz = PosZ[k] - PosZ[p];
        const float distance = static_cast<float>(std::sqrt(double(dx) * dx + double(dy) * dy + double(dz) * dz));
        const float r = distance / Diameter;
        // Particles at exactly the same place do not collide.
        if (r > 1 || r <= 0) continue;
        // Swaps the velocities on one axis and moves p out to one diameter from k. With diameter
        // 400, k at 1000 and p at 800 on one axis, r is 0.5 and p goes to 600.
        const auto exchange = [&](Values& pos, Values& vel) {
            const float stored = roundTo16Bit(vel[k]);
            vel[k] = vel[p];
            vel[p] = stored;
            pos[p] = pos[k] - (pos[k] - pos[p]) / r;
        };
        exchange(PosX, VelX);
        exchange(PosY, VelY);
        exchange(PosZ, VelZ);
    }
}

// Turns at a wall one step after reaching it: from 300 with velocity -400 and low 0, the particle
// stops at 0, and the next step turns it to 400.
void ParticleBox::WallStep(float& pos, float& vel, float low, float world) const {
    const float high = world - Diameter;
    if (!(pos > low)) vel = -vel;
    if (!(high > pos)) vel = -vel;
    pos += vel;
    if (pos < low) pos = low;
    if (pos > high) pos = high;
}

// Collisions come before the walls because they can push particle i past one; WallStep brings it
// back before it is drawn.
void ParticleBox::StepParticles() {
    for (int i = 0; i < ParticleCount; ++i) {
        CollideParticle(i);
        WallStep(PosX[i], VelX[i], LowWallX, WorldX);
        WallStep(PosY[i], VelY[i], LowWallY, WorldY);
        WallStep(PosZ[i], VelZ[i], LowWallZ, WorldZ);
        PlaceCircle(i);
    }
}

}  // namespace lumaret
