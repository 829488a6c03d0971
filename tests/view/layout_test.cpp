// SPDX-License-Identifier: GPL-3.0-or-later
// A window's layout extent and the display factor that fits it.
#include <gtest/gtest.h>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/view/Layout.h"

using namespace platform;
using platform::view::Extent;

namespace {

// Places in twips: 15 a pixel.
void place(Control& c, float left, float top, float width, float height) {
    c.move(left * 15, top * 15, width * 15, height * 15);
}

}  // namespace

TEST(Layout, ExtentReachesTheFurthestControl) {
    Window w("Finestra");
    place(w.add<Button>("Primer"), 10, 20, 100, 30);
    place(w.add<Button>("Segon"), 200, 5, 50, 40);
    EXPECT_EQ(view::extentOf(w), (Extent{250, 50}));
}

TEST(Layout, ControlsWithoutSizeDoNotCount) {
    Window w("Finestra");
    place(w.add<Button>("Buit"), 500, 500, 0, 30);
    place(w.add<Button>("Pla"), 600, 600, 30, 0);
    EXPECT_TRUE(view::extentOf(w).empty());
}

// A borderless box in the window's colour counts only by its controls, cut
// to the box; one with a border or a colour of its own counts whole.
TEST(Layout, PlainPictureBoxCountsByWhatItHolds) {
    struct Row {
        bool border;
        bool ownColour;
        Extent extent;
    };
    const Row rows[] = {
        {false, false, {100 + 40 + 60, 50 + 10 + 25}},  // the button, inside the box
        {true, false, {100 + 300, 50 + 200}},
        {false, true, {100 + 300, 50 + 200}},
    };
    for (const Row& row : rows) {
        Window w("Finestra");
        auto& box = w.add<PictureBox>("Caixa");
        place(box, 100, 50, 300, 200);
        box.setBorder(row.border);
        box.setBackColor(row.ownColour ? Rgb{1, 2, 3} : w.backColor());
        place(w.add<Button>("Dins", &box), 40, 10, 60, 25);
        EXPECT_EQ(view::extentOf(w), row.extent) << row.border << row.ownColour;
    }
}

TEST(Layout, WhatReachesBeyondAPlainBoxIsCut) {
    Window w("Finestra");
    auto& box = w.add<PictureBox>("Caixa");
    place(box, 10, 10, 100, 100);
    box.setBorder(false);
    box.setBackColor(w.backColor());
    place(w.add<Button>("Fora", &box), 80, 90, 500, 500);
    EXPECT_EQ(view::extentOf(w), (Extent{110, 110}));
}

TEST(Layout, GrowingSaysWhetherTheExtentChanged) {
    Window w("Finestra");
    auto& a = w.add<Button>("A");
    place(a, 0, 0, 100, 100);
    Extent e;
    EXPECT_TRUE(view::growExtent(e, a, w));
    EXPECT_FALSE(view::growExtent(e, a, w));
    auto& inside = w.add<Button>("B");
    place(inside, 10, 10, 20, 20);
    EXPECT_FALSE(view::growExtent(e, inside, w));
    EXPECT_EQ(e, (Extent{100, 100}));
}

TEST(Layout, FitFactorIsTheTighterSide) {
    struct Row {
        Extent extent;
        double width, height, factor;
    };
    const Row rows[] = {
        {{800, 600}, 1600, 1200, 2.0},   {{800, 600}, 1600, 600, 1.0}, {{800, 600}, 400, 1200, 0.5},
        {{0, 600}, 1600, 1200, 1.0},     {{800, 600}, 0, 1200, 1.0},   {{640, 480}, 1366, 768, 1.6},
        {{1000, 500}, 3840, 2160, 3.84},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(view::fitFactor(r.extent, r.width, r.height), r.factor) << r.width << "x" << r.height;
}

// Restored, a window keeps a margin and is never shown larger than its layout.
TEST(Layout, RestoredFactorLeavesAMarginAndNeverEnlarges) {
    struct Row {
        Extent extent;
        double width, height, factor;
    };
    const Row rows[] = {
        {{800, 600}, 600, 600, 0.9 * 600 / 800.0},
        {{800, 600}, 3840, 2160, 1.0},
        {{800, 600}, 400, 300, 0.45},
        {{0, 0}, 400, 300, 0.9},
    };
    for (const Row& r : rows)
        EXPECT_DOUBLE_EQ(view::restoredFactor(r.extent, r.width, r.height), r.factor) << r.width << "x" << r.height;
}
