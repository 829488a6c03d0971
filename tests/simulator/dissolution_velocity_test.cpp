// SPDX-License-Identifier: GPL-3.0-or-later
// Particle velocities: the speed table, the drawn levels and directions.
#include <gtest/gtest.h>

#include <cmath>
#include <map>

#include "dissolution_support.h"
#include "simulator/core/Velocities.h"

using namespace testing_support;

namespace {

TEST(Velocities, SpeedTableHoldsTenLevelsWithBellWeightsMirroredAboutTheMiddle) {
    vesmora::World w;
    // A value that is no speed level, so an entry the builder failed to write would show up in the
    // checks.
    w.SpeedTable.fill(-5);
    vesmora::BuildSpeedTable(w);
    std::map<int, int> weights;
    for (int k = 0; k < 400; ++k) {
        ++weights[w.SpeedTable[k]];
        // Entries at equal distance from both ends add up to 110, as 10 with 100 or 50 with 60.
        EXPECT_EQ(w.SpeedTable[k] + w.SpeedTable[399 - k], 110) << k;
        if (k > 0) {
            EXPECT_LE(w.SpeedTable[k - 1], w.SpeedTable[k]) << k;
        }
    }
    // One entry past the 400 weighted ones is also written, and holds 0.
    EXPECT_EQ(w.SpeedTable[400], 0);
    const std::map<int, int> expected{{10, 8},  {20, 16}, {30, 32}, {40, 64}, {50, 80},
                                      {60, 80}, {70, 64}, {80, 32}, {90, 16}, {100, 8}};
    EXPECT_EQ(weights, expected);
    // The 8 entries of level 10 fill indices 0 to 7, so 20 starts at 8. The five lower levels add
    // up to 200 entries, which puts the step from 50 to 60 between 199 and 200.
    EXPECT_EQ(w.SpeedTable[7], 10);
    EXPECT_EQ(w.SpeedTable[8], 20);
    EXPECT_EQ(w.SpeedTable[199], 50);
    EXPECT_EQ(w.SpeedTable[200], 60);

    const auto first = w.SpeedTable;
    // Building over a filled table must give the same result, so nothing may be added to old
    // entries.
    vesmora::BuildSpeedTable(w);
    EXPECT_EQ(first, w.SpeedTable);
}

// Over many draws the ten levels come with the table's weights.
TEST(Velocities, DrawnSpeedsFollowTheTableWeights) {
    auto p = simulatorWithBlock(4, 2024);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = p->world;
    vesmora::BuildSpeedTable(w);
    constexpr int kDraws = 40000;
    std::map<int, int> seen;
    int fallbacks = 0;
    for (int n = 0; n < kDraws; ++n) {
        vesmora::NewVelocity(f, 0);
        const double length =
            std::sqrt(double(w.VelX[0]) * w.VelX[0] + double(w.VelY[0]) * w.VelY[0] + double(w.VelZ[0]) * w.VelZ[0]);
        // Undoes the scaling of a velocity, level / 58 x diameter, to get the level back. With a
        // diameter of 64, level 60 has a length of about 66.2.
        double level = length * 58 / w.Diameter;
        // Where the two first cosines leave no room for a third, the vector is √2 long.
        if (std::fabs(level - 10 * std::lround(level / 10)) > 1e-3) {
            level /= std::sqrt(2.0);
            ++fallbacks;
        }
        const int rounded = static_cast<int>(std::lround(level / 10)) * 10;
        ASSERT_NEAR(level, rounded, 1e-3) << n;
        ++seen[rounded];
    }
    EXPECT_LT(fallbacks, kDraws / 20);
    const std::map<int, int> weight{{10, 8},  {20, 16}, {30, 32}, {40, 64}, {50, 80},
                                    {60, 80}, {70, 64}, {80, 32}, {90, 16}, {100, 8}};
    double chi2 = 0;
    for (const auto& [level, wgt] : weight) {
        // Out of 40000 draws level 10 should come 800 times and level 50 8000 times.
        const double expected = kDraws * wgt / 400.0;
        chi2 += (seen[level] - expected) * (seen[level] - expected) / expected;
    }
    // The loop above inserts a level that was never drawn with a count of 0, so its absence shows
    // in chi2. This check catches levels outside the ten.
    EXPECT_EQ(seen.size(), 10u);
    EXPECT_LT(chi2, 27.88);  // chi-square with 9 degrees of freedom at p = 0.001
    EXPECT_FLOAT_EQ(f.SpeedUnit, w.Diameter * w.LatticeSpacing);
}

TEST(Velocities, ConsecutiveDrawsAreIndependent) {
    auto p = simulatorWithBlock(4, 99);
    vesmora::Separacio& f = p->main;
    vesmora::World& w = p->world;
    vesmora::AssignVelocities(f, 1, 4, 64);
    for (int i = 1; i < 64; ++i) {
        const bool same = w.VelX[i] == w.VelX[i - 1] && w.VelY[i] == w.VelY[i - 1] && w.VelZ[i] == w.VelZ[i - 1];
        EXPECT_FALSE(same) << i;
    }
    // Every particle of the block has a velocity; the next one is untouched.
    for (int i = 0; i < 64; ++i) EXPECT_GT(std::fabs(w.VelX[i]) + std::fabs(w.VelY[i]) + std::fabs(w.VelZ[i]), 0) << i;
    // The block ends at index 63, and assigning must stop there.
    EXPECT_EQ(w.VelX[64], 0);
    EXPECT_EQ(w.VelY[64], 0);
    EXPECT_EQ(w.VelZ[64], 0);
}

TEST(Velocities, FirstAngleOf180LeavesNoRoomForTheThirdCosine) {
    vesmora::World w;
    vesmora::BuildSpeedTable(w);
    // 2/3 as a float gives 180 degrees; level entry 200 is 60; axes m = 1.
    const vesmora::DrawnVelocity v = vesmora::ComposeVelocity(w, {2.0f / 3, 0.5f, 0.5f, 0});
    EXPECT_NEAR(v.DirAngle1, 180, 1e-4);
    EXPECT_NEAR(v.DirAngle2Min, 90, 1e-4);
    EXPECT_NEAR(v.DirAngle2Max, 90, 1e-4);
    EXPECT_FLOAT_EQ(v.DirCos1, -1);
    EXPECT_NEAR(v.DirCos2, 0, 1e-6);
    // The first cosine already uses up the whole unit length, so the third is set to 1 instead of
    // being derived. The squares then add up to 2, which gives the √2 in the length below.
    EXPECT_EQ(v.DirCos3, 1);
    const float unit = 60.0f / 58 * w.Diameter;
    const double length = std::sqrt(double(v.vx) * v.vx + double(v.vy) * v.vy + double(v.vz) * v.vz);
    EXPECT_NEAR(length, std::sqrt(2.0) * unit, 1e-3);
}

TEST(Velocities, AxesAssignmentAndTheReversedRangeOfTheSecondAngle) {
    vesmora::World w;
    vesmora::BuildSpeedTable(w);
    // First angle 204 degrees: the second angle's range runs backwards, 114 down to 66.
    const vesmora::DrawnVelocity v = vesmora::ComposeVelocity(w, {0.8f, 0.25f, 0.0f, 0.0f});
    EXPECT_NEAR(v.DirAngle1, 204, 1e-4);
    EXPECT_NEAR(v.DirAngle2Min, 114, 1e-4);
    EXPECT_NEAR(v.DirAngle2Max, 66, 1e-4);
    // A quarter of the way from 114 to 66: 114 - 0.25 x 48 = 102.
    EXPECT_NEAR(v.DirAngle2, 102, 1e-4);
    EXPECT_NEAR(v.DirCos1 * v.DirCos1 + v.DirCos2 * v.DirCos2 + v.DirCos3 * v.DirCos3, 1, 1e-6);
    // The third draw picks the entry of the speed table, and 0 picks the first, level 10.
    EXPECT_FLOAT_EQ(v.speed, 10.0f / 58);
    const float c[3] = {v.DirCos1, v.DirCos2, v.DirCos3};
    // Row m - 1 tells which cosine goes to x, y and z. For m = 4 x takes the second, y the third
    // and z the first.
    const int order[6][3] = {{0, 1, 2}, {0, 2, 1}, {1, 0, 2}, {1, 2, 0}, {2, 0, 1}, {2, 1, 0}};
    for (int m = 1; m <= 6; ++m) {
        SCOPED_TRACE(m);
        // The middle of the m-th sixth, well away from the borders where rounding could pick a
        // neighbour: m = 4 gives 3.5 / 6, about 0.583.
        const float r = (m - 0.5f) / 6;
        const vesmora::DrawnVelocity u = vesmora::ComposeVelocity(w, {0.8f, 0.25f, 0.0f, r});
        const float scale = u.speed * w.Diameter;
        EXPECT_FLOAT_EQ(u.vx, scale * c[order[m - 1][0]]);
        EXPECT_FLOAT_EQ(u.vy, scale * c[order[m - 1][1]]);
        EXPECT_FLOAT_EQ(u.vz, scale * c[order[m - 1][2]]);
    }
    // A larger diameter makes every speed proportionally larger.
    w.Diameter = 128;
    // Same four draws as v, so angles, level and axes agree and the diameter is the one
    // difference.
    const vesmora::DrawnVelocity big = vesmora::ComposeVelocity(w, {0.8f, 0.25f, 0.0f, 0.0f});
    EXPECT_FLOAT_EQ(big.vx, 2 * v.vx);
}

}  // namespace
