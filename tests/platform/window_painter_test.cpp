// SPDX-License-Identifier: GPL-3.0-or-later
// Windows painted by the model: the picture under the menu bar, controls in
// the order they lie, picture boxes clipping what lies inside them, hidden
// controls left out and the scroll bar's thumb placed by its value.
#include <gtest/gtest.h>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/PictureFile.h"
#include "platform/toolkit/ScrollBar.h"
#include "platform/toolkit/Window.h"
#include "platform/toolkit/WindowPainter.h"

using namespace platform;

namespace {

constexpr Rgb kBack{220, 255, 255};
constexpr Rgb kRed{255, 0, 0};
constexpr Rgb kGreen{0, 255, 0};

// A window of 200 x 100 pixels without menus, its corner control 3000 x 1500 twips.
struct Fixture {
    // The corner label ends at 2985 + 15 = 3000 by 1485 + 15 = 1500 twips, and at 15 twips to the
    // pixel that makes the 200 x 100 window. It has the window's own colour, so it sets the size
    // without showing in any sampled pixel.
    Window w{"F"};
    Fixture() {
        w.setBackColor(kBack);
        Label& corner = w.add<Label>("corner");
        corner.move(2985, 1485, 15, 15);
        corner.setBackColor(kBack);
    }
    // Positions and sizes are in twips. Without a parent the label is placed from the window; with
    // one, from that container.
    Label& label(const std::string& name, float left, float top, float width, float height, Rgb back,
                 Container* parent = nullptr) {
        Label& l = w.add<Label>(name, parent);
        l.move(left, top, width, height);
        l.setBackColor(back);
        return l;
    }
};

}  // namespace

TEST(WindowPainterModel, AWindowIsAsLargeAsItsControlsReach) {
    Fixture f;
    const Raster r = paintWindow(f.w);
    EXPECT_EQ(r.width(), 200);
    EXPECT_EQ(r.height(), 100);
    EXPECT_EQ(menuBarHeight(f.w), 0);
    EXPECT_EQ(r.pixel(100, 50), kBack);
    f.w.menuBar().add("mnuA", "&Arxiu");
    const Raster withMenu = paintWindow(f.w);
    EXPECT_EQ(withMenu.height(), 100 + menuBarHeight(f.w));
    // The last column of the first row under the bar is already background, so the bar adds its
    // height above the controls' area instead of covering part of it.
    EXPECT_EQ(withMenu.pixel(199, menuBarHeight(f.w)), kBack);
}

TEST(WindowPainterModel, TheWindowsPictureLiesUnderTheMenuBar) {
    Fixture f;
    f.w.menuBar().add("mnuA", "&Arxiu");
    const std::string path = BRIVANTO_SOURCE_DIR "/Arxius_models/FonsAigua.jpg";
    Raster picture;
    ASSERT_TRUE(loadPicture(path, picture));
    f.w.setPicture(path);
    const Raster r = paintWindow(f.w);
    const int menu = menuBarHeight(f.w);
    for (const auto& [x, y] : {std::pair{0, 0}, {57, 31}, {150, 60}})
        EXPECT_EQ(r.at(x, y + menu), picture.at(x, y) | 0xFF000000u) << x << "," << y;
}

// In pixels, "under" covers 0 to 59 and "over" 30 to 89 both ways, so (10, 10) lies in the first
// alone and (40, 40) in both. The hidden label would cover x 100 to 119 and y 0 to 19, around
// (110, 10).
TEST(WindowPainterModel, ControlsLieInTheOrderTheyWereMadeAndHiddenOnesAreLeftOut) {
    Fixture f;
    f.label("under", 0, 0, 900, 900, kRed);
    f.label("over", 450, 450, 900, 900, kGreen);
    Label& hidden = f.label("hidden", 1500, 0, 300, 300, kRed);
    hidden.hide();
    const Raster r = paintWindow(f.w);
    EXPECT_EQ(r.pixel(10, 10), kRed);
    EXPECT_EQ(r.pixel(40, 40), kGreen) << "the later control lies over the earlier one";
    EXPECT_EQ(r.pixel(110, 10), kBack);
}

TEST(WindowPainterModel, APictureBoxShowsItsShapesAndClipsWhatLiesInsideIt) {
    Fixture f;
    PictureBox& box = f.w.add<PictureBox>("box");
    // The box starts at pixel (20, 20) and is 100 x 40 pixels; the 20 in the samples below is this
    // offset. The shape covers 10 to 29 both ways, counted from the box.
    box.move(300, 300, 1500, 600);
    box.setBackColor(Rgb{255, 255, 255});
    box.surface().clear();
    Shape& square = box.addShape("square", ShapeType::Rectangle);
    square.move(150, 150, 300, 300);
    square.setFillColor(kGreen);
    square.setOpaque(true);
    square.setHasBorder(false);
    f.label("inside", 900, 0, 1500, 300, kRed, &box);
    const Raster r = paintWindow(f.w);
    EXPECT_EQ(r.pixel(20 + 15, 20 + 15), kGreen) << "the shape";
    EXPECT_EQ(r.pixel(20 + 70, 20 + 5), kRed) << "the label inside the box, placed from the box";
    // The label runs from 60 to 159 counted from the box, but the box is only 100 wide, so column
    // 110 belongs to the label and still must show the window.
    EXPECT_EQ(r.pixel(20 + 110, 20 + 5), kBack) << "cut at the box's edge";
    box.hide();
    EXPECT_EQ(paintWindow(f.w).pixel(20 + 70, 20 + 5), kBack) << "a hidden box hides what lies inside it";
}

TEST(WindowPainterModel, TheThumbIsPlacedByTheValueEitherWayRound) {
    struct Case {
        int16_t top, bottom, value;
        bool atTop;
    };
    // The thumb is at the top when the value equals the first end of the range, even if that end
    // is the larger number: in 100..0 the value 0 puts it at the bottom.
    const Case cases[] = {{0, 100, 0, true}, {0, 100, 100, false}, {100, 0, 0, false}, {70, 20, 70, true}};
    for (const Case& c : cases) {
        Fixture f;
        ScrollBar& bar = f.w.add<ScrollBar>("bar");
        bar.move(1500, 0, 300, 1500);
        bar.setRange(c.top, c.bottom);
        bar.setValue(c.value);
        const Raster r = paintWindow(f.w);
        // The groove shows where the thumb is not: just below the upper arrow, or just above the lower one.
        const Rgb nearTop = r.pixel(110, 20), nearBottom = r.pixel(110, 80);
        // The thumb must cover exactly one of the two sampled rows. If both showed groove or both
        // showed thumb, the next check would prove nothing.
        EXPECT_FALSE(nearTop == nearBottom) << c.top << ".." << c.bottom << " at " << c.value;
        // Row 2 is on the upper arrow, which has the thumb's face colour in this column. Row 20
        // matches it just when the thumb is at the top.
        EXPECT_EQ(nearTop == r.pixel(110, 2), c.atTop) << c.top << ".." << c.bottom << " at " << c.value;
    }
}
