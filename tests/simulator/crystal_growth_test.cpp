// SPDX-License-Identifier: GPL-3.0-or-later
// Step 8 of the tick: the two nuclei on the floor, the growth of each crystal
// one particle at a time on its lattice, the hidden counts and the lists.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "crystal_support.h"
#include "simulator/core/Projection.h"
#include "simulator/processes/CrystalLattice.h"
#include "simulator/window/CrystallizationControls.h"

using namespace testing_support;
using vesmora::CrystalGrowthStep;

namespace {

constexpr float kParkX = 2168, kParkY = 5000, kAxisZ = 1968;  // mid-liquid, on the beaker's axis

class CrystalGrowth : public ::testing::Test {
protected:
    // Everything dissolved, growth on, every particle parked in mid-liquid.
    void heated(int perSide = 4) {
        p = crystallizationHeated(kCopperSulphate, perSide);
        ASSERT_EQ(f().DissolvedCount, w().SolidCount);
        f().CrystalGrowthOn = true;
        f().Crystal1SeedX = 0;
        for (int i = 0; i < w().SolidCount; ++i) put(i, kParkX, kParkY, kAxisZ);
    }
    // Both nuclei formed: particle 0 and particle SolidCount / 2 on the floor.
    void seeded(int perSide = 4) {
        heated(perSide);
        const int16_t second = static_cast<int16_t>(w().SolidCount / 2);
        f().CrystalSeeds = 2;
        f().Crystal1Last = 0;
        f().Crystal2First = f().Crystal2Last = second;
        put(0, 1200, floorY(), kAxisZ);
        put(second, 3000, floorY(), kAxisZ);
        w().ParticleState[0] = w().ParticleState[second] = -1;
        setDissolvedFromStates();
    }
    // Bound particles 0..last1 and first2..last2, the rest dissolved.
    void crystalsUpTo(int16_t last1, int16_t first2, int16_t last2) {
        f().Crystal1Last = last1;
        f().Crystal2First = first2;
        f().Crystal2Last = last2;
        for (int i = 0; i < w().SolidCount; ++i)
            w().ParticleState[i] = (i <= last1 || (i >= first2 && i <= last2)) ? -1 : 0;
        setDissolvedFromStates();
    }
    void setDissolvedFromStates() {
        int16_t j = 0;
        for (int i = 0; i < w().SolidCount; ++i)
            if (w().ParticleState[i] == 0) f().ReleaseOrder[j] = f().DissolvedList[j] = static_cast<int16_t>(i), ++j;
        f().DissolvedCount = j;
    }
    void put(int i, float x, float y, float z) {
        w().PosX[i] = x;
        w().PosY[i] = y;
        w().PosZ[i] = z;
    }
    float floorY() { return f().BeakerTop + f().BeakerHeight + w().ObliqueDY - w().LatticeSpacing * w().Diameter; }
    std::vector<int> dissolvedList() {
        return {f().DissolvedList.begin(), f().DissolvedList.begin() + f().DissolvedCount};
    }
    std::vector<int> dissolvedByState() {
        std::vector<int> v;
        for (int i = 0; i < w().SolidCount; ++i)
            if (w().ParticleState[i] == 0) v.push_back(i);
        return v;
    }
    vesmora::World& w() { return p->world; }
    vesmora::Separacio& f() { return p->main; }
    std::unique_ptr<vesmora::Program> p;
};

struct SiteCase {
    const char* what;
    float x, dy;  // corner X, and Y relative to the floor limit
    int16_t state;
    bool forms;
};

// The first nucleus: dissolved, on the floor, right of 1200 twips, its centre
// more than ten diameters (640 twips) inside the 2000-twip wall.
TEST_F(CrystalGrowth, FirstNucleusNeedsAFloorSiteAwayFromTheWall) {
    const SiteCase cases[] = {
        {"on the floor at the axis", 2168, 0, 0, true},
        {"below the floor limit", 2168, 10, 0, true},
        {"one twip above the floor", 2168, -1, 0, false},
        {"bound", 2168, 0, -1, false},
        {"641 twips inside the wall", 3527, 0, 0, true},
        {"640 twips inside the wall", 3528, 0, 0, false},
        {"at 1200 twips", 1200, 0, 0, false},
        {"just right of 1200 twips", 1201, 0, 0, true},
    };
    for (const SiteCase c : cases) {
        heated();
        const int p5 = 5;
        put(p5, c.x, floorY() + c.dy, kAxisZ);
        w().ParticleState[p5] = c.state;
        setDissolvedFromStates();
        const float x0 = w().PosX[0], y0 = w().PosY[0];
        CrystalGrowthStep(f());
        if (!c.forms) {
            EXPECT_EQ(f().CrystalSeeds, 0) << c.what;
            EXPECT_EQ(w().PosX[0], x0) << c.what;
            continue;
        }
        EXPECT_EQ(f().CrystalSeeds, 1) << c.what;
        EXPECT_EQ(f().Crystal1Last, 0);
        // Particle 0 takes the site; the candidate goes on from 0's old place.
        EXPECT_EQ(w().PosX[0], c.x) << c.what;
        EXPECT_EQ(w().PosY[0], floorY() + c.dy);
        EXPECT_EQ(w().PosX[p5], x0);
        EXPECT_EQ(w().PosY[p5], y0);
        EXPECT_EQ(w().ParticleState[0], -1);
        EXPECT_EQ(w().ParticleState[p5], 0);
        EXPECT_EQ(f().Crystal1SeedX, c.x);
        EXPECT_EQ(f().DissolvedCount, 63);
        EXPECT_EQ(f().Cercle[0].left(), w().ScreenLeft[0]);
        EXPECT_EQ(f().Cercle[0].width(), w().DrawSize[0]);
    }
}

// The second nucleus is particle SolidCount / 2, more than 1200 twips across
// from the first.
TEST_F(CrystalGrowth, SecondNucleusLiesAwayFromTheFirst) {
    const std::pair<float, bool> cases[] = {{968, false}, {967, true}, {3368, false}, {3369, true}};
    for (const auto& [x, forms] : cases) {
        heated();
        put(7, 2168, floorY(), kAxisZ);
        CrystalGrowthStep(f());
        ASSERT_EQ(f().CrystalSeeds, 1);
        ASSERT_EQ(f().Crystal1SeedX, 2168);
        put(20, x, floorY(), kAxisZ);  // particle 7 now holds 0's parked place
        CrystalGrowthStep(f());
        EXPECT_EQ(f().CrystalSeeds, forms ? 2 : 1) << x;
        if (!forms) continue;
        EXPECT_EQ(f().Crystal2First, 32);
        EXPECT_EQ(f().Crystal2Last, 32);
        EXPECT_EQ(w().PosX[32], x);
        EXPECT_EQ(w().ParticleState[32], -1);
        EXPECT_EQ(f().DissolvedCount, 62);
        EXPECT_EQ(f().txtNombrePS1.text(), "1");
        EXPECT_EQ(f().txtNombrePS0.text(), "1");
        EXPECT_EQ(f().txtNombrePL.text(), "62");
        EXPECT_EQ(f().txtNombreP.text(), "64");
    }
}

// A new "Cristal.lització" after the first nucleus sets the first nucleus's X
// back to 0: the second need only lie right of 1200 twips.
TEST_F(CrystalGrowth, SeedXBackToZeroLetsTheSecondNucleusFormAnywhereRightOf1200) {
    heated();
    put(7, 2168, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    f().Crystal1SeedX = 0;
    put(20, 2300, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().CrystalSeeds, 2);
}

// Lattice of 5 across and 3 deep, layers growing upwards, pitch 0.95 × 64.
TEST_F(CrystalGrowth, PlaceInCrystalPutsEachParticleInItsCell) {
    struct CellCase {
        int m, cx, cy, cz;
    };
    const CellCase cases[] = {{0, 0, 0, 0},  {1, 1, 0, 0},  {4, 4, 0, 0},  {5, 0, 0, 1},
                              {14, 4, 0, 2}, {15, 0, 1, 0}, {37, 2, 2, 1}, {61, 1, 4, 0}};
    heated(5);
    const int first = 62;
    put(first, 1500.25f, 8600, 1000);
    for (const CellCase c : cases) {
        const vesmora::CrystalCell cell = vesmora::CrystalCellOf(f(), c.m);
        EXPECT_EQ(cell.cx, c.cx) << c.m;
        EXPECT_EQ(cell.cy, c.cy) << c.m;
        EXPECT_EQ(cell.cz, c.cz) << c.m;
        const int k = first + c.m;
        f().Cercle[k].hide();
        vesmora::PlaceInCrystal(f(), first, k, 64, -100);
        const double P = 64 * 1.9 / 2;
        EXPECT_EQ(w().PosX[k], static_cast<float>(1500.25 + c.cx * P)) << c.m;
        EXPECT_EQ(w().PosY[k], static_cast<float>(8600 - c.cy * P)) << c.m;
        EXPECT_EQ(w().PosZ[k], static_cast<float>(1000 + c.cz * P)) << c.m;
        // Projected at the particle's own size, then raised by the offset.
        const float size = static_cast<float>(64 * std::fabs(1.0 - 0.1 * w().PosZ[k] / (4000.0 - 64)));
        EXPECT_EQ(w().DrawSize[k], size) << c.m;
        vesmora::World copy = w();
        vesmora::ProjectParticle(copy, k, 64, size);
        EXPECT_EQ(w().ScreenLeft[k], copy.ScreenLeft[k]);
        EXPECT_EQ(w().ScreenTop[k], copy.ScreenTop[k] - 100);
        EXPECT_EQ(f().Cercle[k].left(), w().ScreenLeft[k]);
        EXPECT_EQ(f().Cercle[k].top(), w().ScreenTop[k]);
        EXPECT_EQ(f().Cercle[k].width(), size);
        EXPECT_EQ(f().Cercle[k].height(), size);
        EXPECT_FALSE(f().Cercle[k].visible());  // visibility is not touched
    }
}

// A dissolved particle closer than five diameters to nucleus 1 (corner to
// corner) joins: index 1 takes its place and goes onto the lattice.
TEST_F(CrystalGrowth, NearParticleJoinsCrystalOne) {
    for (const float gap : {319.0f, 320.0f}) {
        seeded();
        put(10, 1200 + gap, floorY(), kAxisZ);
        const float x1 = w().PosX[1], y1 = w().PosY[1];
        CrystalGrowthStep(f());
        if (gap == 320) {
            EXPECT_EQ(f().Crystal1Last, 0);
            EXPECT_EQ(f().DissolvedCount, 62);
            continue;
        }
        EXPECT_EQ(f().Crystal1Last, 1);
        EXPECT_EQ(w().ParticleState[1], -1);
        EXPECT_EQ(w().ParticleState[10], 0);
        EXPECT_EQ(w().PosX[1], static_cast<float>(1200 + 64 * 1.9 / 2));
        EXPECT_EQ(w().PosY[1], floorY());
        EXPECT_EQ(w().PosZ[1], kAxisZ);
        EXPECT_EQ(w().PosX[10], x1);
        EXPECT_EQ(w().PosY[10], y1);
        EXPECT_EQ(f().DissolvedCount, 61);
        EXPECT_EQ(f().txtNombrePS0.text(), "2");
        EXPECT_EQ(dissolvedList(), dissolvedByState());
    }
}

// One particle a tick, the first in the list; the next tick takes the other.
TEST_F(CrystalGrowth, OneParticleJoinsATick) {
    seeded();
    put(10, 1300, floorY(), kAxisZ);
    put(11, 1250, floorY(), kAxisZ);
    put(40, 3100, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal1Last, 1);
    EXPECT_EQ(f().Crystal2Last, 32);
    EXPECT_EQ(w().PosX[10], kParkX);  // 10 went on from 1's parked place
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal1Last, 2);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal2Last, 33);
    EXPECT_EQ(w().PosX[33], static_cast<float>(3000 + 64 * 1.9 / 2));
    EXPECT_EQ(f().DissolvedCount, 59);
    EXPECT_EQ(dissolvedList(), dissolvedByState());
    EXPECT_EQ(f().txtNombrePS1.text(), "2");
}

// With 125 particles: crystal 1 full at index 61, a particle near it is
// offered to crystal 2 if near that one too; crystal 2 stops at 123.
TEST_F(CrystalGrowth, FullCrystalOneOffersTheParticleToCrystalTwo) {
    seeded(5);
    ASSERT_EQ(f().Crystal2First, 62);
    crystalsUpTo(61, 62, 62);
    put(100, 1250, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal1Last, 61);
    EXPECT_EQ(f().Crystal2Last, 62);

    put(62, 1400, floorY(), kAxisZ);  // nucleus 2 within reach as well
    put(100, 1250, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal1Last, 61);
    EXPECT_EQ(f().Crystal2Last, 63);
    EXPECT_EQ(w().PosX[63], static_cast<float>(1400 + 64 * 1.9 / 2));

    crystalsUpTo(61, 62, 123);
    put(100, 1450, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal2Last, 123);
    EXPECT_EQ(f().DissolvedCount, 1);  // 124 is the one left dissolved
    EXPECT_EQ(f().txtNombrePS0.text(), "62");
    EXPECT_EQ(f().txtNombrePS1.text(), "62");
}

// With 343 particles the second nucleus is 171, past the limit of 123: it
// never grows.
TEST_F(CrystalGrowth, SecondNucleusPastTheLimitNeverGrows) {
    seeded(7);
    ASSERT_EQ(f().Crystal2First, 171);
    put(100, 3100, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal2Last, 171);
    EXPECT_EQ(w().ParticleState[100], 0);
}

// With 64 particles the ranges would meet: crystal 1 stops short of crystal
// 2's nucleus (index 32) and crystal 2 at the solid's last particle.
TEST_F(CrystalGrowth, SmallestSolidKeepsTheCrystalsApartAndInsideTheSolid) {
    seeded(4);
    crystalsUpTo(30, 32, 62);
    put(31, 1250, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal1Last, 31);
    put(63, 1250, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal1Last, 31);  // full: 32 is crystal 2's nucleus
    put(32, 1300, floorY(), kAxisZ);
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal2Last, 63);
    EXPECT_EQ(f().DissolvedCount, 0);
    // Nothing left to take; the step changes nothing.
    CrystalGrowthStep(f());
    EXPECT_EQ(f().Crystal2Last, 63);
    EXPECT_EQ(f().DissolvedCount, 0);
    EXPECT_EQ(dissolvedByState().size(), 0u);
}

// Without a candidate only the counts and the lists are written.
TEST_F(CrystalGrowth, NoCandidateChangesNothingButTheCountsAndLists) {
    heated();
    for (int k = 0; k < 64; ++k) f().ReleaseOrder[k] = static_cast<int16_t>(63 - k);
    const auto x = w().PosX;
    CrystalGrowthStep(f());
    EXPECT_EQ(f().CrystalSeeds, 0);
    EXPECT_EQ(w().PosX, x);
    EXPECT_EQ(f().DissolvedCount, 64);
    EXPECT_EQ(f().ReleaseOrder[0], 0);
    EXPECT_EQ(f().ReleaseOrder[63], 63);
    EXPECT_EQ(f().txtNombrePL.text(), "64");
}

// While the heating's release still runs, the step waits.
TEST_F(CrystalGrowth, WaitsWhileTheSolidIsStillBeingReleased) {
    heated();
    put(5, 2168, floorY(), kAxisZ);
    f().Releasing = true;
    const auto order = f().ReleaseOrder;
    CrystalGrowthStep(f());
    EXPECT_EQ(f().CrystalSeeds, 0);
    EXPECT_EQ(f().ReleaseOrder, order);
    EXPECT_FALSE(f().AccionsAgitar.enabled());
    EXPECT_FALSE(f().cmdEscalfa.enabled());
    f().Releasing = false;
    CrystalGrowthStep(f());
    EXPECT_EQ(f().CrystalSeeds, 1);
}

// Through the tick: the settling is suspended and the counts always add up.
TEST_F(CrystalGrowth, TicksKeepTheCountsConsistent) {
    heated();
    for (int i = 0; i < 64; ++i) put(i, 1500 + 20 * i, floorY() - (i % 3) * 40, 1000 + 20 * (i % 50));
    f().MixState = 2;
    for (int t = 0; t < 800; ++t) {
        tick(f());
        const int s0 = std::stoi(f().txtNombrePS0.text()), s1 = std::stoi(f().txtNombrePS1.text());
        ASSERT_EQ(std::stoi(f().txtNombrePL.text()), f().DissolvedCount);
        ASSERT_EQ(f().DissolvedCount, static_cast<int>(dissolvedByState().size())) << t;
        ASSERT_EQ(dissolvedList(), dissolvedByState()) << t;
        if (f().CrystalSeeds == 2) {
            ASSERT_EQ(s0 + s1 + f().DissolvedCount, 64) << t;
        }
    }
    EXPECT_EQ(f().CrystalSeeds, 2);
    EXPECT_GT(f().Crystal1Last, 0);
}

}  // namespace
