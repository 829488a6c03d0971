// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's particle box: creation, projection, collisions and walls.
#include <gtest/gtest.h>

#include <cmath>

#include "launcher/ParticleBox.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Window.h"

using lumaret::ParticleBox;

namespace {

// These tests drive a ParticleBox drawn on a picture box of a model window and read its public
// arrays directly. A test first sets up a world, then either puts particles at chosen places or
// seeds the shared random generator and calls CreateParticles. After that it steps, collides or
// projects them and compares positions, velocities and circles with worked values. The world has
// to be set before particles are created or stepped, and the generator seeded before creation,
// because the draws come from it.
struct BoxFixture : ::testing::Test {
    platform::Window window{"W"};
    platform::PictureBox& Caja = window.add<platform::PictureBox>("Caja");
    // Members are initialised in the order they are declared, so window must precede Caja and Caja
    // must precede box.
    ParticleBox box{Caja};

    // The calibration window's world: 6000 on each axis from 0, diameter 256.
    void calibrationWorld(int count) {
        box.ParticleCount = count;
        box.Diameter = 256;
        box.WorldX = box.WorldY = box.WorldZ = 6000;
        box.ObliqueDX = box.ObliqueDY = 1500;
        box.ConfigureOblique();
    }
    // The title window's world: lower walls below zero, circles shrink with depth.
    void titleWorld(int count) {
        box.ParticleCount = count;
        box.Diameter = 400;
        box.WorldX = box.WorldY = box.WorldZ = 5000;
        box.LowWallX = -1000;
        box.LowWallY = -1500;
        // A circle at the very back is drawn at 1 - 0.2 of its diameter: 400 becomes 320.
        box.DepthShrink = 0.2f;
        box.ObliqueDX = box.ObliqueDY = 1000;
        box.ConfigureOblique();
    }
    // Writes the position and velocity arrays and nothing else. The circle does not follow until
    // PlaceCircle is called.
    void place(int i, float x, float y, float z, float vx, float vy, float vz) {
        box.PosX[i] = x, box.PosY[i] = y, box.PosZ[i] = z;
        box.VelX[i] = vx, box.VelY[i] = vy, box.VelZ[i] = vz;
    }
    bool insideWorld(int i) const {
        const float d = box.Diameter;
        // A position is the lower corner of the particle's bounding cube, so the upper limit is
        // the world less one diameter: 6000 - 256 = 5744. Both ends are inclusive because a
        // clamped particle rests exactly on the wall.
        return box.PosX[i] >= box.LowWallX && box.PosX[i] <= box.WorldX - d && box.PosY[i] >= box.LowWallY &&
               box.PosY[i] <= box.WorldY - d && box.PosZ[i] >= box.LowWallZ && box.PosZ[i] <= box.WorldZ - d;
    }
};

}  // namespace

TEST_F(BoxFixture, TheFourHundredCirclesExistHiddenFromTheStart) {
    EXPECT_EQ(box.Cercle().loadedCount(), 400);
    EXPECT_EQ(box.Cercle().upperBound(), 399);
    for (int i = 0; i < 400; ++i) EXPECT_FALSE(box.circle(i).visible()) << i;
}

TEST_F(BoxFixture, CollisionsHappenUpToExactlyOneDiameterButNotAtTheSamePlace) {
    calibrationWorld(2);
    // The limit is inclusive: 256 collides and 256.5 does not. At distance 0 there is no line of
    // centres along which to separate the two.
    const struct {
        float kx;  // particle 1 on the x axis, particle 0 at the origin
        bool collides;
    } cases[] = {{256, true}, {256.5f, false}, {128, true}, {0, false}};
    for (const auto& c : cases) {
        place(0, 0, 0, 0, 7.25f, 3, -2);
        // The components are chosen for the rounding: 2.5 and -3.5 are ties and go to the even 2
        // and -4, while 11.6 goes to the nearest, 12.
        place(1, c.kx, 0, 0, 2.5f, -3.5f, 11.6f);
        box.CollideParticle(0);
        if (c.collides) {
            // p takes k's components rounded to whole twips, halves to even; k takes p's unchanged.
            EXPECT_EQ(box.VelX[0], 2) << c.kx;
            EXPECT_EQ(box.VelY[0], -4) << c.kx;
            EXPECT_EQ(box.VelZ[0], 12) << c.kx;
            EXPECT_EQ(box.VelX[1], 7.25f) << c.kx;
            EXPECT_EQ(box.VelZ[1], -2) << c.kx;
            // p moves along the line of centres to one diameter from k, which stays.
            EXPECT_FLOAT_EQ(box.PosX[1] - box.PosX[0], 256) << c.kx;
            // With particle 1 staying at 128, particle 0 ends at 128 - 256 = -128, outside the
            // world. A collision by itself does not clamp to the walls.
            EXPECT_EQ(box.PosX[1], c.kx);
        } else {
            EXPECT_EQ(box.VelX[0], 7.25f) << c.kx;
            EXPECT_EQ(box.VelX[1], 2.5f) << c.kx;
            EXPECT_EQ(box.PosX[0], 0) << c.kx;
        }
    }
}

TEST_F(BoxFixture, CollideParticleLooksOnlyAtHigherIndices) {
    calibrationWorld(3);
    place(0, 100, 100, 100, 5, 0, 0);
    place(1, 200, 100, 100, -5, 0, 0);
    place(2, 5000, 5000, 5000, 1, 1, 1);
    box.CollideParticle(1);  // particle 0 is below: untouched
    EXPECT_EQ(box.VelX[0], 5);
    EXPECT_EQ(box.VelX[1], -5);
    // The centres are 100 apart, less than 256, so the two collide. Their velocities are whole
    // numbers, so rounding changes nothing and the result is a plain exchange.
    box.CollideParticle(0);
    EXPECT_EQ(box.VelX[0], -5);
    EXPECT_EQ(box.VelX[1], 5);
}

TEST_F(BoxFixture, AParticleRestingOnAWallIsReflectedOutClampedThenLeaves) {
    calibrationWorld(1);
    const float high = 6000 - 256;
    const struct {
        float x, vx;       // on a wall, moving into the world
        float afterFirst;  // clamped back onto the wall
        float afterSecond;
    } cases[] = {{0, 30, 0, 30}, {high, -30, high, high - 30}};
    for (const auto& c : cases) {
        place(0, c.x, 3000, 3000, c.vx, 0, 0);
        // Lying on the wall is enough to be reflected, even when moving inwards: 30 turns into
        // -30, x goes from 0 to -30 and is clamped to 0.
        box.StepParticles();
        EXPECT_EQ(box.PosX[0], c.afterFirst) << c.x;
        EXPECT_EQ(box.VelX[0], -c.vx) << c.x;
        // The particle is still on the wall, so it is reflected again: -30 turns back into 30 and
        // x reaches 30.
        box.StepParticles();
        EXPECT_EQ(box.PosX[0], c.afterSecond) << c.x;
        EXPECT_EQ(box.VelX[0], c.vx) << c.x;
    }
}

TEST_F(BoxFixture, AStepBeyondAWallIsClampedAndReversesOnTheNextTick) {
    titleWorld(1);
    // One step would lead to x = -1040, y = 4640 and z = -40. The walls are at -1000, 5000 - 400 =
    // 4600 and 0.
    place(0, -990, 4590, 10, -50, 50, -50);
    box.StepParticles();
    EXPECT_EQ(box.PosX[0], -1000);
    EXPECT_EQ(box.PosY[0], 4600);
    EXPECT_EQ(box.PosZ[0], 0);
    box.StepParticles();
    EXPECT_EQ(box.VelX[0], 50);
    EXPECT_EQ(box.VelY[0], -50);
    EXPECT_EQ(box.VelZ[0], 50);
}

TEST_F(BoxFixture, NoParticleEverLeavesItsWorld) {
    platform::random().seed(7);
    calibrationWorld(400);
    box.CreateParticles();
    for (int step = 0; step < 300; ++step) {
        box.StepParticles();
        // The check follows a whole tick because a collision can push a particle past a wall
        // before it is clamped. ASSERT stops at the first failure instead of reporting thousands.
        for (int i = 0; i < 400; ++i) ASSERT_TRUE(insideWorld(i)) << "calibration step " << step << " particle " << i;
    }
    // This world has to come second: calibrationWorld does not reset the lower walls or
    // DepthShrink that titleWorld sets.
    titleWorld(100);
    box.CreateParticles();
    for (int step = 0; step < 3000; ++step) {
        box.StepParticles();
        for (int i = 0; i < 100; ++i) ASSERT_TRUE(insideWorld(i)) << "title step " << step << " particle " << i;
    }
}

TEST_F(BoxFixture, DirectionDrawKeepsTheSecondAngleInItsRange) {
    // The first angle is 180 * r1, and the second may lie within 90 degrees less its distance from
    // the perpendicular. For r1 = 0.1 the first is 18, so the range is 72 to 108. Outside it the
    // squares of two cosines would exceed 1 and leave no real third one.
    const struct {
        float r1, r2;
        float angle1, min, max;
    } cases[] = {
        {0.25f, 0.0f, 45, 45, 135},
        {0.75f, 1.0f, 135, 45, 135},
        {0.5f, 0.5f, 90, 0, 180},
        {0.1f, 0.5f, 18, 72, 108},
    };
    ParticleBox& b = box;
    for (const auto& c : cases) {
        b.DrawDirection(c.r1, c.r2);
        EXPECT_FLOAT_EQ(b.DirAngle1, c.angle1);
        EXPECT_FLOAT_EQ(b.DirAngle2Min, c.min);
        EXPECT_FLOAT_EQ(b.DirAngle2Max, c.max);
        EXPECT_FLOAT_EQ(b.DirAngle2, c.min + (c.max - c.min) * c.r2);
    }
    // Inside the range the three cosines make a unit vector.
    b.DrawDirection(0.3f, 0.4f);
    EXPECT_NEAR(b.DirCos1 * b.DirCos1 + b.DirCos2 * b.DirCos2 + b.DirCos3 * b.DirCos3, 1.0f, 1e-6f);
}

TEST_F(BoxFixture, AtTheEndOfTheRangeTheThirdCosineFallsBackToOne) {
    // First angle 0: the second can only be 90, and nothing is left for the third.
    box.DrawDirection(0.0f, 0.7f);
    // The range has shrunk to 90 to 90, so the second number, 0.7, has no effect.
    EXPECT_EQ(box.DirAngle2, 90);
    EXPECT_EQ(box.DirCos1, 1);
    EXPECT_NEAR(box.DirCos2, 0, 1e-6f);
    EXPECT_EQ(box.DirCos3, 1);
    box.ParticleSpeed = 256;
    box.AssignVelocity(0, 1);
    const float speed = std::sqrt(box.VelX[0] * box.VelX[0] + box.VelY[0] * box.VelY[0] + box.VelZ[0] * box.VelZ[0]);
    // The cosines 1, 0 and 1 give a length of the square root of 2, so the speed is about 362
    // instead of 256.
    EXPECT_NEAR(speed, 256 * std::sqrt(2.0f), 0.01f);  // faster than the others
}

TEST_F(BoxFixture, TheAxisDrawPutsEachCosineOnItsAxis) {
    // These are not real cosines. Three different values make it visible which one landed on which
    // axis.
    box.DirCos1 = 1, box.DirCos2 = 2, box.DirCos3 = 3;
    box.ParticleSpeed = 10;
    const struct {
        int k;
        float x, y, z;
    } cases[] = {{1, 10, 20, 30}, {2, 10, 30, 20}, {3, 20, 10, 30}, {4, 20, 30, 10}, {5, 30, 10, 20}, {6, 30, 20, 10}};
    for (const auto& c : cases) {
        box.AssignVelocity(4, c.k);
        EXPECT_EQ(box.VelX[4], c.x) << c.k;
        EXPECT_EQ(box.VelY[4], c.y) << c.k;
        EXPECT_EQ(box.VelZ[4], c.z) << c.k;
    }
}

TEST_F(BoxFixture, CreationGivesEveryParticleTheSpeedOfOneDiameterAndAFreePlace) {
    platform::random().seed(3);
    calibrationWorld(200);
    box.CreateParticles();
    int overlapping = 0;
    for (int i = 0; i < 200; ++i) {
        const float v = std::sqrt(box.VelX[i] * box.VelX[i] + box.VelY[i] * box.VelY[i] + box.VelZ[i] * box.VelZ[i]);
        // Two speeds are valid: the usual 256, and about 362 when the third cosine fell back to 1.
        EXPECT_TRUE(std::fabs(v - 256) < 0.05f || std::fabs(v - 256 * std::sqrt(2.0f)) < 0.05f) << i << " " << v;
        EXPECT_GE(box.PosX[i], 0);
        EXPECT_LE(box.PosX[i], 6000 - 256 - 1);
        EXPECT_EQ(box.PosX[i], std::floor(box.PosX[i]));
        for (int j = 0; j < i; ++j) {
            const float dx = box.PosX[i] - box.PosX[j], dy = box.PosY[i] - box.PosY[j], dz = box.PosZ[i] - box.PosZ[j];
            // Adds 1 for an overlapping pair and 0 otherwise. Squared distances avoid a root, and
            // exactly one diameter apart counts as free.
            overlapping += dx * dx + dy * dy + dz * dz < 256.0f * 256.0f;
        }
    }
    EXPECT_EQ(overlapping, 0);  // plenty of room: every particle found a free place
    // The test does not set the speed; creation takes it from the diameter.
    EXPECT_EQ(box.ParticleSpeed, 256);
}

TEST_F(BoxFixture, AParticleWithoutAFreePlaceKeepsItsNinthDraw) {
    // A world only just larger than a particle: every draw lands on 0.
    box.ParticleCount = 2;
    box.Diameter = 256;
    // The draw spans 258 - 256 - 1 = 1, and a number below 1 times 1 is floored to 0.
    box.WorldX = box.WorldY = box.WorldZ = 258;
    box.ObliqueDX = box.ObliqueDY = 10;
    box.ConfigureOblique();
    platform::random().seed(11);
    box.CreateParticles();
    EXPECT_EQ(box.PosX[1], box.PosX[0]);
    EXPECT_TRUE(box.circle(1).visible());
    // Particle 0: one position draw (3 numbers), then the direction (2) and the axes (1);
    // particle 1: nine position draws, then 3 more. The next number is the 37th.
    platform::Random reference(11);
    for (int n = 0; n < 6 + 27 + 3; ++n) reference.next();
    EXPECT_EQ(platform::rnd(), reference.next());
}

TEST_F(BoxFixture, CreatingFewerParticlesHidesTheCirclesAboveTheCount) {
    platform::random().seed(5);
    calibrationWorld(300);
    box.CreateParticles();
    EXPECT_TRUE(box.circle(299).visible());
    box.ParticleCount = 120;
    box.CreateParticles();
    // Circles 120 to 299 were shown by the first creation and must be hidden again by the second.
    for (int i = 0; i < 400; ++i) EXPECT_EQ(box.circle(i).visible(), i < 120) << i;
}

TEST_F(BoxFixture, TheColourOfEachCircleIsAskedBeforeItsPosition) {
    platform::random().seed(9);
    titleWorld(3);
    int asked = 0;
    // Blue counts the calls, 10, 20, 30, so circle 2 with 30 received the third colour.
    box.circleColor = [&] { return platform::Rgb{75, 175, ++asked * 10}; };
    box.CreateParticles();
    EXPECT_EQ(asked, 3);
    EXPECT_EQ(box.circle(2).fillColor(), (platform::Rgb{75, 175, 30}));
    EXPECT_EQ(box.circle(2).borderColor(), (platform::Rgb{75, 175, 30}));
}

TEST_F(BoxFixture, ProjectionDrawsTheBackSmallerAndFurtherRightAndUp) {
    titleWorld(2);
    place(0, 100, 200, 0, 0, 0, 0);           // front
    place(1, 100, 200, 5000 - 400, 0, 0, 0);  // back
    box.PlaceCircle(0);
    box.PlaceCircle(1);
    EXPECT_EQ(box.DrawSize[0], 400);
    EXPECT_FLOAT_EQ(box.DrawSize[1], 320);
    EXPECT_FLOAT_EQ(box.ScreenLeft[0], 100);
    // At the front the whole ObliqueDY is added: 200 + 1000. At the back, z = 4600, the top is 200
    // again and the left has gained the whole ObliqueDX: 100 + 1000.
    EXPECT_FLOAT_EQ(box.ScreenTop[0], 1200);
    EXPECT_FLOAT_EQ(box.ScreenLeft[1], 1100);
    EXPECT_NEAR(box.ScreenTop[1], 200, 1e-3);
    // The corner stays at the projected point when the circle is drawn smaller.
    EXPECT_EQ(box.circle(1).left(), box.ScreenLeft[1]);
    EXPECT_EQ(box.circle(1).top(), box.ScreenTop[1]);
    EXPECT_EQ(box.circle(1).width(), box.DrawSize[1]);
    EXPECT_EQ(box.circle(1).height(), box.DrawSize[1]);
}
