// SPDX-License-Identifier: GPL-3.0-or-later
// Many z-order moves in one pass give exactly the order that the same moves
// made one at a time give.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/ShapeArray.h"

using namespace platform;

namespace {

std::vector<std::string> names(const PictureBox& box) {
    std::vector<std::string> out;
    for (const Shape* s : box.zOrder()) out.push_back(s->name());
    return out;
}

// A box with a rectangle, `count` circles of an array and another rectangle,
// in an order shuffled by `rng`; `all` lists them in the order created.
struct Scene {
    Scene(int count, uint32_t seed) {
        all.push_back(&box.addShape("shpFons", ShapeType::Rectangle));
        all.push_back(&circles[0]);
        for (int i = 1; i < count; ++i) all.push_back(&circles.load(i));
        all.push_back(&box.addShape("shpVora", ShapeType::Rectangle));
        std::mt19937 rng(seed);
        for (std::size_t k = 0; k < all.size(); ++k) all[rng() % all.size()]->bringToFront();
        box.repainted();
    }
    PictureBox box{"Caja"};
    ShapeArray circles{box, "Cercle", ShapeType::Circle};
    std::vector<Shape*> all;
};

// Repeated shapes, both directions mixed, a run to the back then a run to the
// front, only one direction; now and then a shape of another box.
std::vector<std::pair<int, bool>> randomPlan(std::mt19937& rng, int shapes, int kind) {
    std::vector<std::pair<int, bool>> plan;
    const int length = static_cast<int>(rng() % (3 * shapes + 2));
    for (int m = 0; m < length; ++m) {
        const int pick = static_cast<int>(rng() % (shapes + 1)) - 1;  // -1: the other box's shape
        const bool toFront = kind == 0 ? rng() % 2 == 0 : kind == 1 ? m >= length / 2 : kind == 2;
        plan.emplace_back(pick, toFront);
    }
    return plan;
}

}  // namespace

TEST(ZOrder, MovesInOnePassGiveTheOrderOfTheMovesOneByOne) {
    std::mt19937 rng(12);
    for (int round = 0; round < 600; ++round) {
        const int count = 1 + static_cast<int>(rng() % 40);
        const uint32_t seed = rng();
        Scene one(count, seed), batch(count, seed);
        ASSERT_EQ(names(one.box), names(batch.box));
        PictureBox otherBox("picAltre");
        Shape& foreign = otherBox.addShape("shpAltre", ShapeType::Circle);

        const auto plan = randomPlan(rng, static_cast<int>(one.all.size()), round % 4);
        std::vector<ZMove> moves;
        for (auto [pick, toFront] : plan) {
            Shape& s = pick < 0 ? foreign : *one.all[static_cast<std::size_t>(pick)];
            if (toFront)
                s.bringToFront();
            else
                s.sendToBack();
            moves.push_back({pick < 0 ? &foreign : batch.all[static_cast<std::size_t>(pick)], toFront});
        }
        batch.box.moveInZOrder(moves);
        ASSERT_EQ(names(batch.box), names(one.box)) << "round " << round;
        ASSERT_EQ(otherBox.zOrder().size(), 1u);
        // Each shape moved in the batch can be moved again in a later one.
        moves.assign({{batch.all[0], true}});
        batch.box.moveInZOrder(moves);
        one.all[0]->bringToFront();
        ASSERT_EQ(names(batch.box), names(one.box)) << "round " << round << ", again";
    }
}

TEST(ZOrder, ArrayElementsSentBackOrBroughtForwardAsEachOfThemWould) {
    std::mt19937 rng(5);
    for (int round = 0; round < 200; ++round) {
        const int count = 1 + static_cast<int>(rng() % 30);
        const uint32_t seed = rng();
        Scene one(count, seed), batch(count, seed);
        std::vector<int> indices;
        const int length = static_cast<int>(rng() % (2 * count + 1));
        for (int m = 0; m < length; ++m) indices.push_back(static_cast<int>(rng() % count));
        const bool toFront = round % 2 == 0;
        for (int i : indices) {
            if (toFront)
                one.circles[i].bringToFront();
            else
                one.circles[i].sendToBack();
        }
        if (toFront)
            batch.circles.bringToFront(indices);
        else
            batch.circles.sendToBack(indices);
        ASSERT_EQ(names(batch.box), names(one.box)) << "round " << round;
    }
}

TEST(ZOrder, ABatchAsksForARepaintOnlyWhenItMovesSomething) {
    Scene s(5, 1);
    const std::vector<int> none;
    s.circles.sendToBack(none);
    EXPECT_FALSE(s.box.needsRepaint());
    const std::vector<int> some{3, 1};
    s.circles.sendToBack(some);
    EXPECT_TRUE(s.box.needsRepaint());
    EXPECT_EQ(s.box.zOrder()[0]->name(), "Cercle(1)");
    EXPECT_EQ(s.box.zOrder()[1]->name(), "Cercle(3)");
}

TEST(ZOrder, AnElementNotLoadedMovesNothing) {
    Scene s(5, 1);
    const auto before = names(s.box);
    const std::vector<int> indices{2, 7, 1};
    EXPECT_THROW(s.circles.bringToFront(indices), std::out_of_range);
    EXPECT_EQ(names(s.box), before);
    EXPECT_FALSE(s.box.needsRepaint());
}
