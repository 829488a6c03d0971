// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <functional>
#include <memory>

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Rgb.h"
#include "platform/toolkit/ShapeArray.h"

namespace lumaret {

// Equal spheres flying in straight lines inside a rectangular world, bouncing
// off its six walls and off each other, drawn as circles of a picture box in
// an oblique projection. The calibration window and the title window each own
// one and differ only in its parameters and in the colours of the circles.
class ParticleBox {
public:
    static constexpr int kCircles = 400;
    static constexpr int kSlots = kCircles + 1;
    using Values = std::array<float, kSlots>;

    // Creates the 400 circles `Cercle(0)` to `Cercle(399)` inside `Caja`, hidden.
    explicit ParticleBox(platform::PictureBox& Caja);

    // Parameters (twips, twips per tick).
    int ParticleCount = 0;
    float Diameter = 0;
    float WorldX = 0, WorldY = 0, WorldZ = 0;
    float LowWallX = 0, LowWallY = 0, LowWallZ = 0;
    float ObliqueDX = 0, ObliqueDY = 0;
    float ObliqueLength = 0, ObliqueAngle = 0;
    float DepthShrink = 0;
    float ParticleSpeed = 0;

    // Per particle; entries 0 to ParticleCount - 1 are in use.
    Values PosX{}, PosY{}, PosZ{};
    Values VelX{}, VelY{}, VelZ{};
    Values ScreenLeft{}, ScreenTop{}, DrawSize{};

    // Scratch values of the last direction draw (angles in degrees).
    float DirAngle1 = 0, DirAngle2 = 0, DirAngle2Min = 0, DirAngle2Max = 0;
    float DirCos1 = 0, DirCos2 = 0, DirCos3 = 0;

    // The colour of each new circle (fill and border); asked once per particle,
    // before its position is drawn.
    std::function<platform::Rgb()> circleColor;

    platform::ShapeArray& Cercle() { return *Cercle_; }
    platform::Shape& circle(int i) { return (*Cercle_)[i]; }

    // Computes ObliqueLength and ObliqueAngle from ObliqueDX and ObliqueDY.
    void ConfigureOblique();
    // Hides every circle and creates ParticleCount new particles at random
    // places with random directions, each shown by its circle.
    void CreateParticles();
    // Resolves the collisions of particle p with every particle of higher index.
    void CollideParticle(int p);
    // Moves every particle by one tick and redraws its circle.
    void StepParticles();

    // Parts of the creation, open for tests.
    // Projects particle i onto the box and returns its drawn size.
    float ProjectParticle(int i);
    // Sets the circle of particle i to its projected place and size.
    void PlaceCircle(int i);
    // Draws a position for particle i: up to nine tries for a free place.
    void DrawPosition(int i);
    // The direction draw from two uniform numbers: the two angles and the three cosines.
    void DrawDirection(float random1, float random2);
    // Gives particle i the velocity of the last direction draw; `k` (1 to 6)
    // picks which cosine goes to which axis.
    void AssignVelocity(int i, int k);

private:
    void WallStep(float& pos, float& vel, float low, float world) const;
    std::unique_ptr<platform::ShapeArray> Cercle_;
    // The cosine and sine of ObliqueAngle, worked out again when it changes.
    float angleOfCosine_ = 0;
    double cosAngle_ = 1, sinAngle_ = 0;
};

}  // namespace lumaret
