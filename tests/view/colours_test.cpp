// SPDX-License-Identifier: GPL-3.0-or-later
// Contrast, dimming and mixing: the colours every front end shows.
#include <gtest/gtest.h>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Window.h"
#include "platform/view/Colours.h"
#include "platform/view/ControlColours.h"

using namespace platform;

TEST(Colours, ContrastRatioOfKnownPairs) {
    struct Row {
        Rgb a, b;
        double ratio;
    };
    const Row rows[] = {
        {{0, 0, 0}, {255, 255, 255}, 21.0},
        {{255, 255, 255}, {255, 255, 255}, 1.0},
        {{118, 118, 118}, {255, 255, 255}, 4.54},
        {{255, 0, 0}, {255, 255, 255}, 4.0},
    };
    for (const Row& r : rows) {
        EXPECT_NEAR(view::contrastRatio(r.a, r.b), r.ratio, 0.01);
        EXPECT_DOUBLE_EQ(view::contrastRatio(r.a, r.b), view::contrastRatio(r.b, r.a));
    }
}

TEST(Colours, MixedGoesTheWayAsked) {
    EXPECT_EQ(view::mixed({0, 100, 200}, {255, 255, 255}, 0.0), (Rgb{0, 100, 200}));
    EXPECT_EQ(view::mixed({0, 100, 200}, {255, 255, 255}, 1.0), (Rgb{255, 255, 255}));
    EXPECT_EQ(view::mixed({0, 100, 200}, {255, 255, 255}, 0.6), (Rgb{153, 193, 233}));
}

// The dimmed grey reads at the ratio asked and, unless the middle grey
// already does, is the one nearest the middle that does.
TEST(Colours, DimmedTextReadsAndStillLooksDimmed) {
    const Rgb backs[] = {{255, 255, 255}, {192, 192, 192}, {0, 0, 128}, {0, 0, 0}, {128, 128, 128}, {255, 255, 0}};
    for (const Rgb& back : backs) {
        for (double ratio : {4.5, 7.0}) {
            const Rgb grey = view::dimmedTextOn(back, ratio);
            if (grey == Rgb{0, 0, 0} || grey == Rgb{255, 255, 255}) continue;
            EXPECT_GE(view::contrastRatio(grey, back), ratio);
            if (grey.r == 128) continue;
            const int nearer = view::luminance(back) > 0.18 ? grey.r + 1 : grey.r - 1;
            EXPECT_LT(view::contrastRatio({nearer, nearer, nearer}, back), ratio);
        }
    }
}

TEST(Colours, ReadableKeepsAColourThatReads) {
    EXPECT_EQ(view::readableOn({0, 0, 0}, {255, 255, 255}), (Rgb{0, 0, 0}));
    EXPECT_EQ(view::readableOn({255, 255, 0}, {0, 0, 128}), (Rgb{255, 255, 0}));
}

TEST(Colours, ReadableDarkensOnLightAndLightensOnDark) {
    const Rgb light = view::readableOn({255, 200, 0}, {255, 255, 255});
    EXPECT_GE(view::contrastRatio(light, {255, 255, 255}), 4.5);
    EXPECT_LT(light.g, 200);
    const Rgb dark = view::readableOn({0, 0, 160}, {0, 0, 0});
    EXPECT_GE(view::contrastRatio(dark, {0, 0, 0}), 4.5);
    EXPECT_GT(dark.b, 160);
}

TEST(Colours, DisabledButtonIsPaleWithACaptionThatReads) {
    const view::DisabledLook look = view::disabledLookOf({192, 192, 192});
    EXPECT_EQ(look.back, view::mixed({192, 192, 192}, {255, 255, 255}, 0.6));
    EXPECT_GE(view::contrastRatio(look.text, look.back), 4.5);
}

// A transparent label reads on what lies behind it: the box it sits in, or
// the window when the box is transparent too.
TEST(Colours, TextReadsOnWhatLiesBehind) {
    struct Row {
        bool labelTransparent, boxTransparent;
        Rgb behind;
    };
    const Rgb window{0, 0, 0}, box{255, 255, 255}, label{0, 0, 128};
    const Row rows[] = {{false, false, label}, {true, false, box}, {true, true, window}, {false, true, label}};
    for (const Row& r : rows) {
        Window w("Finestra");
        w.setBackColor(window);
        auto& b = w.add<PictureBox>("Caixa");
        b.setBackColor(box);
        b.setTransparent(r.boxTransparent);
        auto& l = w.add<Label>("Text", &b);
        l.setBackColor(label);
        l.setForeColor({40, 40, 40});
        l.setTransparent(r.labelTransparent);
        EXPECT_EQ(view::backBehind(l), r.behind);
        EXPECT_EQ(view::readableTextColourOf(l), view::readableOn({40, 40, 40}, r.behind));
    }
}

TEST(Colours, OnlyCaptionsAreMadeReadable) {
    Window w("Finestra");
    w.setBackColor({0, 0, 0});
    auto& box = w.add<PictureBox>("Caixa");
    box.setForeColor({10, 10, 10});
    EXPECT_EQ(view::readableTextColourOf(box), (Rgb{10, 10, 10}));
    auto& button = w.add<Button>("Boto");
    button.setBackColor({0, 0, 0});
    button.setForeColor({10, 10, 10});
    EXPECT_GE(view::contrastRatio(view::readableTextColourOf(button), {0, 0, 0}), 4.5);
}
