// SPDX-License-Identifier: GPL-3.0-or-later
// The stacking of the circles that freezing does, and the block's layout on
// its lattice, give exactly the order that the straightforward algorithms
// give: every pair of particles tested, every circle moved on its own.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <string>
#include <vector>

#include "dissolution_support.h"
#include "simulator/window/Freeze.h"

using namespace testing_support;

namespace {

std::vector<std::string> names(const platform::PictureBox& box) {
    std::vector<std::string> out;
    for (const platform::Shape* s : box.zOrder()) out.push_back(s->name());
    return out;
}

// The stacking as first written: each pair i < j with particle i dissolved is
// tested, then the overlapping circles are brought forward one at a time,
// smallest first.
void stackPairByPair(vesmora::Separacio& f) {
    const vesmora::World& w = f.world;
    std::vector<char> overlapping(static_cast<std::size_t>(w.SolidCount), 0);
    for (int i = 0; i < w.SolidCount; ++i) {
        if (w.ParticleState[i] != 0) continue;
        for (int j = i + 1; j < w.SolidCount; ++j) {
            const float dx = w.ScreenLeft[i] - w.ScreenLeft[j], dy = w.ScreenTop[i] - w.ScreenTop[j];
            if (std::sqrt(dx * dx + dy * dy) < (w.DrawSize[i] + w.DrawSize[j]) / 2) overlapping[i] = overlapping[j] = 1;
        }
    }
    std::vector<int> order;
    for (int i = 0; i < w.SolidCount; ++i)
        if (overlapping[i] && f.Cercle.exists(i)) order.push_back(i);
    std::stable_sort(order.begin(), order.end(), [&w](int a, int b) { return w.DrawSize[a] < w.DrawSize[b]; });
    for (int i : order) f.Cercle[i].bringToFront();
}

struct Layout {
    const char* name;
    float spread;  // twips over which the circles are scattered
    float sizeMin, sizeMax;
    bool onGrid;     // whole twips: distances exactly equal to half the sizes' sum
    int boundShare;  // one particle in this many bound
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

void scatter(vesmora::World& w, const Layout& l, std::mt19937& rng) {
    std::uniform_real_distribution<float> place(0, l.spread), size(l.sizeMin, l.sizeMax);
    for (int i = 0; i < w.SolidCount; ++i) {
        float x = 300 + place(rng), y = 2000 + place(rng), s = size(rng);
        if (l.onGrid) {
            x = std::round(x / 8) * 8;
            y = std::round(y / 6) * 6;
            s = std::round(s / 10) * 10;
        }
        w.ScreenLeft[i] = x;
        w.ScreenTop[i] = y;
        w.DrawSize[i] = s;
        w.ParticleState[i] = static_cast<int16_t>(rng() % l.boundShare == 0 ? -1 : 0);
    }
    // A few on the very same spot.
    for (int k = 0; k + 1 < w.SolidCount && k < 6; k += 2) {
        w.ScreenLeft[k + 1] = w.ScreenLeft[k];
        w.ScreenTop[k + 1] = w.ScreenTop[k];
    }
}

}  // namespace

class Stacking : public ::testing::TestWithParam<Layout> {};

TEST_P(Stacking, FrozenOrderIsTheOrderOfTheStraightforwardStacking) {
    const Layout& l = GetParam();
    std::mt19937 rng(31);
    for (int side : {4, 5, 7}) {
        for (int round = 0; round < 4; ++round) {
            auto fast = simulatorWithBlock(side, 1), plain = simulatorWithBlock(side, 1);
            fast->main.solidItem(1).click();
            plain->main.solidItem(1).click();
            ASSERT_EQ(names(fast->main.Caja), names(plain->main.Caja));
            // The same particles in both; a few circles not loaded in both.
            std::mt19937 copy = rng;
            scatter(fast->world, l, rng);
            scatter(plain->world, l, copy);
            if (round == 3)
                for (auto* p : {&fast, &plain}) (*p)->main.Cercle.unload(side + 1);
            vesmora::StackOverlappingCircles(fast->main);
            stackPairByPair(plain->main);
            ASSERT_EQ(names(fast->main.Caja), names(plain->main.Caja))
                << l.name << ", " << side << " a side, round " << round;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Layouts, Stacking,
                         ::testing::Values(Layout{"crowded", 400, 50, 70, false, 5},
                                           Layout{"beaker", 4000, 55, 64, false, 3},
                                           Layout{"touching exactly", 600, 40, 80, true, 4},
                                           Layout{"sizes far apart", 3000, 5, 900, false, 2},
                                           Layout{"all dissolved, one spot", 1, 60, 64, false, 1000},
                                           Layout{"spread far", 2e6f, 60, 64, false, 2}));

TEST(Stacking, OutOfTheWayValuesStackAsThePairTestSays) {
    auto fast = simulatorWithBlock(4, 1), plain = simulatorWithBlock(4, 1);
    for (auto* p : {&fast, &plain}) {
        vesmora::World& w = (*p)->world;
        (*p)->main.solidItem(1).click();
        for (int i = 0; i < w.SolidCount; ++i) {
            w.ScreenLeft[i] = 1000 + 30.0f * (i % 8);
            w.ScreenTop[i] = 3000 + 30.0f * (i / 8);
            w.DrawSize[i] = 64;
            w.ParticleState[i] = 0;
        }
        w.DrawSize[7] = INFINITY;
        w.ScreenLeft[20] = NAN;
    }
    vesmora::StackOverlappingCircles(fast->main);
    stackPairByPair(plain->main);
    EXPECT_EQ(names(fast->main.Caja), names(plain->main.Caja));
}

// The block on its plate: the front layer first, each circle sent to the back
// as it is placed.
TEST(Stacking, BlockOnItsLatticeIsStackedAsCircleByCircle) {
    for (int side : {4, 7}) {
        auto p = simulatorWithBlock(side, 1);
        vesmora::Separacio& f = p->main;
        f.solidItem(1).click();
        std::vector<std::string> expected = names(f.Caja);
        // Circles 0.. n-1 went to the back one after the other, so the last is first.
        const int n = p->world.SolidCount;
        std::vector<std::string> block, rest;
        for (int k = n - 1; k >= 0; --k) block.push_back("Cercle(" + std::to_string(k) + ")");
        for (const auto& s : expected)
            if (std::find(block.begin(), block.end(), s) == block.end()) rest.push_back(s);
        block.insert(block.end(), rest.begin(), rest.end());
        EXPECT_EQ(expected, block) << side;
        // Placing it again, as every tick of the fall does, keeps that order.
        f.MesclaDSolid.click();
        tick(f, 3);
        EXPECT_EQ(names(f.Caja), block) << side;
    }
}
