// SPDX-License-Identifier: GPL-3.0-or-later
// The free place beside the other windows, as both front ends find it: the
// right-most then top-most place over no obstacle, the tallest shorter frame
// where the whole one finds none, and the least covering place at the last.
#include <gtest/gtest.h>

#include "platform/view/FreePlace.h"

using platform::view::Rect;
using platform::view::Size;
namespace view = platform::view;

namespace {

const Rect kScreen{0, 0, 1000, 700};

TEST(FreePlace, ClearPlaceIsTheRightMostThenTopMostOverNoObstacle) {
    struct Case {
        const char* what;
        std::vector<Rect> obstacles;
        Size frame;
        std::optional<Rect> expected;
    };
    const Case cases[] = {
        {"nothing in the way", {}, {300, 400}, Rect{700, 0, 300, 400}},
        {"a button at the top right", {{800, 0, 200, 100}}, {300, 400}, Rect{700, 100, 300, 400}},
        {"a column of controls on the right", {{900, 0, 100, 700}}, {300, 400}, Rect{600, 0, 300, 400}},
        {"no room anywhere", {{0, 300, 1000, 100}}, {300, 400}, std::nullopt},
        {"larger than the screen", {}, {1200, 400}, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto r = view::clearPlace(kScreen, c.obstacles, c.frame);
        EXPECT_EQ(r, c.expected);
        if (r) {
            EXPECT_FALSE(view::coversAny(*r, c.obstacles));
        }
    }
}

TEST(FreePlace, TallestClearPlaceEndsAboveTheFirstObstacleInItsColumns) {
    const std::vector<Rect> obstacles{{0, 350, 1000, 100}};
    const auto r = view::tallestClearPlace(kScreen, obstacles, 300, 400, 100);
    ASSERT_TRUE(r);
    EXPECT_EQ(*r, (Rect{700, 0, 300, 350}));  // above the band there is more room than below it
    EXPECT_FALSE(view::tallestClearPlace(kScreen, obstacles, 300, 400, 360));
}

TEST(FreePlace, LeastCoveringPlaceCoversTheLeast) {
    const std::vector<Rect> obstacles{{0, 0, 1000, 300}, {0, 320, 1000, 380}};
    const auto r = view::leastCoveringPlace(kScreen, obstacles, {300, 30});
    ASSERT_TRUE(r);
    // Across the gap, covering ten rows of one band, the top-most such place.
    EXPECT_EQ(*r, (Rect{700, 290, 300, 30}));
}

TEST(FreePlace, RectanglesMeetOnlyWhereTheyShareAPixel) {
    const Rect a{10, 10, 10, 10};
    EXPECT_TRUE(a.intersects({19, 19, 5, 5}));
    EXPECT_FALSE(a.intersects({20, 10, 5, 5}));
    EXPECT_FALSE(a.intersects({12, 12, 0, 5}));
    EXPECT_TRUE(a.contains({10, 10, 10, 10}));
    EXPECT_FALSE(a.contains({11, 10, 10, 10}));
    EXPECT_EQ((a & Rect{15, 0, 20, 12}), (Rect{15, 10, 5, 2}));
    EXPECT_TRUE((a & Rect{30, 30, 5, 5}).isEmpty());
}

}  // namespace
