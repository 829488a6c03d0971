// SPDX-License-Identifier: GPL-3.0-or-later
// Dirty boxes of a picture as runs of tiles along each row.
#include <gtest/gtest.h>

#include <random>

#include "platform/view/TileRuns.h"

using namespace platform;

TEST(TileRuns, Table) {
    struct Row {
        const char* what;
        std::vector<PixelBox> boxes;
        int tile, width, height;
        std::vector<PixelBox> runs;
    };
    const std::vector<Row> rows = {
        {"nothing dirty", {}, 8, 64, 64, {}},
        {"one pixel, one tile", {{9, 9, 1, 1}}, 8, 64, 64, {{8, 8, 8, 8}}},
        {"a box over two tiles of a row", {{6, 1, 4, 2}}, 8, 64, 64, {{0, 0, 16, 8}}},
        {"two boxes side by side, one run", {{0, 0, 8, 8}, {8, 0, 8, 8}}, 8, 64, 64, {{0, 0, 16, 8}}},
        {"a gap, two runs", {{0, 0, 8, 8}, {24, 0, 8, 8}}, 8, 64, 64, {{0, 0, 8, 8}, {24, 0, 8, 8}}},
        {"two rows", {{0, 4, 8, 8}}, 8, 64, 64, {{0, 0, 8, 8}, {0, 8, 8, 8}}},
        {"cut to the picture", {{-5, -5, 10, 10}, {60, 60, 30, 30}}, 8, 62, 61, {{0, 0, 8, 8}, {56, 56, 6, 5}}},
        {"wholly outside", {{100, 100, 5, 5}, {-10, 0, 10, 5}}, 8, 64, 64, {}},
        {"empty boxes", {{3, 3, 0, 5}, {3, 3, 5, 0}}, 8, 64, 64, {}},
        {"larger tiles", {{33, 0, 1, 1}}, 32, 100, 50, {{32, 0, 32, 32}}},
        {"no picture", {{0, 0, 5, 5}}, 8, 0, 0, {}},
    };
    for (const Row& r : rows) EXPECT_EQ(view::tileRuns(r.boxes, r.tile, r.width, r.height), r.runs) << r.what;
}

// Random boxes: every dirty pixel inside the picture is covered by exactly
// one run, and no run reaches out of the picture or touches another sideways.
TEST(TileRuns, RunsCoverEveryDirtyPixelOnce) {
    std::mt19937 rng(7);
    for (int round = 0; round < 50; ++round) {
        const int width = 1 + int(rng() % 120), height = 1 + int(rng() % 90), tile = 1 + int(rng() % 16);
        std::vector<PixelBox> boxes(rng() % 12);
        for (PixelBox& b : boxes) b = {int(rng() % 140) - 10, int(rng() % 110) - 10, int(rng() % 30), int(rng() % 30)};
        const auto runs = view::tileRuns(boxes, tile, width, height);
        std::vector<int> cover(std::size_t(width) * height, 0);
        for (std::size_t i = 0; i < runs.size(); ++i) {
            const PixelBox& r = runs[i];
            ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= width && r.y + r.h <= height);
            if (i > 0 && runs[i - 1].y == r.y) {
                EXPECT_LT(runs[i - 1].x + runs[i - 1].w, r.x);
            }
            for (int y = r.y; y < r.y + r.h; ++y)
                for (int x = r.x; x < r.x + r.w; ++x) ++cover[std::size_t(y) * width + x];
        }
        for (const PixelBox& b : boxes)
            for (int y = std::max(0, b.y); y < std::min(height, b.y + b.h); ++y)
                for (int x = std::max(0, b.x); x < std::min(width, b.x + b.w); ++x)
                    ASSERT_EQ(cover[std::size_t(y) * width + x], 1) << round;
    }
}
