// SPDX-License-Identifier: GPL-3.0-or-later
// Step 3 of the tick, as the tick runs it, against the same step made of its
// parts one after the other (the shuffle drawing one number at a time, the
// velocities copied in and out, then the wall step of each particle): the
// same numbers bit for bit, in the beaker and in the three vessels of a
// filtration.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <memory>

#include "dissolution_support.h"
#include "simulator/core/Motion.h"
#include "simulator/core/WallStep.h"

using namespace testing_support;

namespace {

// The step as the procedures describe it, part by part.
void stepPartByPart(vesmora::Separacio& f) {
    vesmora::World& w = f.world;
    const int n = f.DissolvedCount;
    // Both copies stay in the state: the shuffle permutes ShuffleOut only, while ShuffleIn keeps
    // the order of DissolvedList for the comparison afterwards.
    for (int k = 0; k < n; ++k) f.ShuffleIn[k] = f.DissolvedList[k];
    std::copy_n(f.ShuffleIn.begin(), n, f.ShuffleOut.begin());
    for (int i = 0; i < n; ++i) {
        // The shuffle fills the slots from the end. With n = 5, i = 0 and a draw of 0.5, j is 2,
        // so slots 4 and 2 change places. The min keeps j in range should the product round up to
        // n - i. The last pass has one candidate left but still draws, so n particles use n
        // numbers.
        const int j = std::min(static_cast<int>((n - i) * platform::rnd()), n - i - 1);
        std::swap(f.ShuffleOut[n - i - 1], f.ShuffleOut[j]);
    }
    // All velocities are saved before the next loop writes any. Otherwise a particle could receive
    // a velocity that an earlier pass had already replaced or its wall step had changed.
    for (int k = 0; k < n; ++k) {
        const int p = f.ReleaseOrder[k];
        f.SavedVelX[p] = w.VelX[p];
        f.SavedVelY[p] = w.VelY[p];
        f.SavedVelZ[p] = w.VelZ[p];
    }
    for (int k = 0; k < n; ++k) {
        const int p = f.ReleaseOrder[k], q = f.ShuffleOut[k];
        w.VelX[p] = f.SavedVelX[q];
        w.VelY[p] = f.SavedVelY[q];
        w.VelZ[p] = f.SavedVelZ[q];
        // The vessel is chosen inside the loop, so it sees whatever the wall steps of the earlier
        // particles left behind.
        const vesmora::Vessel v = vesmora::ChooseVessel(f, p);
        vesmora::WallStep(f, f.Cercle, p, w.Diameter, v.left, v.surface, v.height);
    }
}

template <class A>
bool sameBits(const A& a, const A& b) {
    // Comparing bytes is stricter than ==: 0.0 and -0.0 differ, while a NaN equals one with the
    // same bits. sizeof covers the elements only because the arguments are fixed-size arrays.
    return std::memcmp(a.data(), b.data(), sizeof(a)) == 0;
}

void expectSameState(vesmora::Program& a, vesmora::Program& b, int tickNumber) {
    const vesmora::World &x = a.world, &y = b.world;
    EXPECT_TRUE(sameBits(x.PosX, y.PosX) && sameBits(x.PosY, y.PosY) && sameBits(x.PosZ, y.PosZ)) << tickNumber;
    EXPECT_TRUE(sameBits(x.VelX, y.VelX) && sameBits(x.VelY, y.VelY) && sameBits(x.VelZ, y.VelZ)) << tickNumber;
    EXPECT_TRUE(sameBits(x.DrawSize, y.DrawSize) && sameBits(x.ScreenLeft, y.ScreenLeft) &&
                sameBits(x.ScreenTop, y.ScreenTop))
        << tickNumber;
    const vesmora::Separacio &f = a.main, &g = b.main;
    EXPECT_TRUE(sameBits(f.SavedVelX, g.SavedVelX) && sameBits(f.SavedVelY, g.SavedVelY) &&
                sameBits(f.SavedVelZ, g.SavedVelZ))
        << tickNumber;
    EXPECT_TRUE(sameBits(f.ShuffleIn, g.ShuffleIn) && sameBits(f.ShuffleOut, g.ShuffleOut)) << tickNumber;
    // The four polar values are separate floats, gathered here so that sameBits can compare them
    // too.
    const std::array<float, 4> polarF{f.PolarDX, f.PolarDZ, f.PolarRadius, f.PolarAngle},
        polarG{g.PolarDX, g.PolarDZ, g.PolarRadius, g.PolarAngle};
    EXPECT_TRUE(sameBits(polarF, polarG)) << tickNumber;
    for (int i = 0; i < x.SolidCount; ++i) {
        const platform::Shape &c = f.Cercle[i], &d = g.Cercle[i];
        // ASSERT leaves only this function, at the first differing circle; the caller has to look
        // at HasFailure itself.
        ASSERT_TRUE(c.left() == d.left() && c.top() == d.top() && c.width() == d.width() && c.height() == d.height())
            << tickNumber << ", circle " << i;
    }
}

struct Experiment {
    const char* name;
    int kind, perSide;
    bool filtration;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// Experiment.
void PrintTo(const Experiment& e, std::ostream* os) { *os << e.name; }

}  // namespace

class TickIdentity : public ::testing::TestWithParam<Experiment> {};

TEST_P(TickIdentity, DissolvedParticlesMoveAsTheStepPartByPartMovesThem) {
    const Experiment& e = GetParam();
    std::unique_ptr<vesmora::Program> programs[2];
    for (auto& p : programs) {
        p = simulatorWithBlock(e.perSide, 4);
        p->main.solidItem(e.kind).click();
        p->main.MesclaDSolid.click();
        tickUntilReleased(p->main);
        if (e.filtration) {
            p->main.SFiltracio.click();
            p->main.cmdEmbut.click();
        }
    }
    vesmora::Program &fast = *programs[0], &plain = *programs[1];
    // With nothing dissolved both steps would loop zero times and the comparison would prove
    // nothing.
    ASSERT_GT(fast.main.DissolvedCount, 0);
    for (int t = 0; t < 400; ++t) {
        // A whole tick on both, the same, so the vessels fill and empty.
        for (auto& p : programs) {
            // Both programs draw from one generator, so it is seeded anew for each; otherwise the
            // second would continue where the first stopped.
            platform::random().seed(100 + t);
            p->main.tmrRellotge.fire();
            // Once a pour and its filtration are over, the next one is started, so the run keeps
            // particles passing between vessels.
            if (e.filtration && !p->main.PouringOn && !p->main.FiltrationOn && p->main.cmdEmbut.enabled())
                p->main.cmdEmbut.click();
        }
        // This step comes on top of the one in the tick above, and only here do the two programs
        // take different code.
        platform::random().seed(9000 + t);
        vesmora::MoveDissolvedParticles(fast.main, fast.main.Cercle);
        platform::random().seed(9000 + t);
        stepPartByPart(plain.main);
        expectSameState(fast, plain, t);
        // Later ticks build on this state, so they would only repeat the first difference.
        if (HasFailure()) return;
    }
    if (e.filtration) {
        EXPECT_GT(fast.main.PourCount, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Experiments, TickIdentity,
                         ::testing::Values(Experiment{"salt, 7 a side", 1, 7, false},
                                           Experiment{"copper sulphate, 5 a side", 3, 5, false},
                                           Experiment{"salt filtered, 6 a side", 1, 6, true}));
