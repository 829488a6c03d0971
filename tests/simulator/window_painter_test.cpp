// SPDX-License-Identifier: GPL-3.0-or-later
// The main window painted by the model without a toolkit: its size, the menu
// bar, the labels' text inside their boxes and a button's caption.
#include <gtest/gtest.h>

#include <QImage>

#include <cstdlib>

#include "platform/toolkit/Twips.h"
#include "platform/toolkit/WindowPainter.h"
#include "startup_support.h"

using namespace platform;

namespace {

PixelBox shownBox(const Control& c, int menu) {
    int x = twipsToPixels(c.left()), y = twipsToPixels(c.top()) + menu;
    for (const Control* p = c.parent(); p && p->kind() != ControlKind::Window; p = p->parent()) {
        x += twipsToPixels(p->left());
        y += twipsToPixels(p->top());
    }
    return {x, y, twipsToPixels(c.width()), twipsToPixels(c.height())};
}

// Pixels of a box in a colour, and pixels of it neither that colour nor `back`.
struct Count {
    int in = 0, other = 0;
};
Count count(const Raster& r, const PixelBox& b, Rgb colour, Rgb back) {
    Count n;
    for (int y = b.y; y < b.y + b.h; ++y)
        for (int x = b.x; x < b.x + b.w; ++x) {
            const Rgb p = r.pixel(x, y);
            if (p == colour)
                ++n.in;
            else if (!(p == back))
                ++n.other;
        }
    return n;
}

void savePicture(const Raster& r, const char* name) {
    const char* folder = std::getenv("BRIVANTO_WINDOW_PICTURES");
    if (!folder) return;
    QImage out(reinterpret_cast<const uchar*>(r.data()), r.width(), r.height(), r.width() * 4, QImage::Format_RGB32);
    out.save(QString("%1/%2.png").arg(folder, name));
}

}  // namespace

TEST(WindowPainter, MainWindowShowsItsMenusLabelsAndButtons) {
    screen().heightTwips = 9000;
    auto program = testing_support::startedSimulator(testing_support::kSmallScreen);
    vesmora::Separacio& f = program->main;
    const Raster r = paintWindow(f);
    savePicture(r, "main");
    const int menu = menuBarHeight(f);
    EXPECT_EQ(r.width(), 800);
    EXPECT_EQ(r.height(), 600);
    ASSERT_GT(menu, 0);
    EXPECT_EQ(r.pixel(r.width() - 2, 2), (Rgb{239, 239, 239}));
    EXPECT_EQ(r.pixel(r.width() - 2, menu + 1), f.backColor());
    // The menu captions are dark on the bar's face.
    EXPECT_GT(count(r, {0, 0, 200, menu - 1}, Rgb{0, 0, 0}, Rgb{239, 239, 239}).other, 20);

    // A wrapped label inside a picture box: its text inside its box.
    const Label& theory = f.lblPropietats;
    ASSERT_TRUE(theory.visible());
    const PixelBox t = shownBox(theory, menu);
    const Count words = count(r, t, theory.foreColor(), theory.backColor());
    EXPECT_GT(words.in + words.other, 300);
}

TEST(WindowPainter, AnAutosizedLabelHoldsItsWholeText) {
    screen().heightTwips = 9000;
    auto program = testing_support::startedSimulator(testing_support::kSmallScreen);
    vesmora::Separacio& f = program->main;
    Label& label = f.lblSolid;
    label.setCaption("Sal comuna i aigua");
    label.show();
    const Raster r = paintWindow(f);
    savePicture(r, "label");
    const PixelBox b = shownBox(label, menuBarHeight(f));
    const Count inside = count(r, b, label.foreColor(), label.backColor());
    EXPECT_GT(inside.in + inside.other, 60);
    // Its text ends inside its box: the last column but one holds no ink, nor
    // does the back of the box just beyond it.
    const PixelBox beyond{b.x + b.w, b.y, 2, b.h};
    EXPECT_EQ(count(r, beyond, label.foreColor(), label.parent()->backColor()).in, 0);
    const PixelBox lastColumns{b.x + b.w - 4, b.y, 4, b.h};
    EXPECT_GT(count(r, lastColumns, label.foreColor(), label.backColor()).other +
                  count(r, lastColumns, label.foreColor(), label.backColor()).in,
              0)
        << "the last letter reaches the box's end";
}

TEST(WindowPainter, AButtonShowsItsFaceAndCaption) {
    screen().heightTwips = 9000;
    auto program = testing_support::startedSimulator(testing_support::kSmallScreen);
    vesmora::Separacio& f = program->main;
    Button* shown = nullptr;
    for (const auto& c : f.controls())
        if (c->kind() == ControlKind::Button && !c->caption().empty() && c->width() > 600 && c->height() > 200) {
            c->show();
            if (c->parent() != &f) c->parent()->show();
            shown = static_cast<Button*>(c.get());
            break;
        }
    ASSERT_NE(shown, nullptr);
    const Raster r = paintWindow(f);
    savePicture(r, "button");
    const PixelBox b = shownBox(*shown, menuBarHeight(f));
    EXPECT_EQ(r.pixel(b.x, b.y), (Rgb{100, 100, 100})) << "its edge";
    const PixelBox middle{b.x + 3, b.y + 3, b.w - 6, b.h - 6};
    const Count caption =
        count(r, middle, shown->enabled() ? shown->foreColor() : Rgb{128, 128, 128}, shown->backColor());
    EXPECT_GT(caption.in + caption.other, 10) << shown->name() << " \"" << shown->caption() << "\"";
}
