// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's start-up window: the screen class and the hand-over.
#include <gtest/gtest.h>

#include "launcher/ControlPantalla.h"
#include "platform/toolkit/Screen.h"

TEST(LauncherStartup, TheMaximisedWidthGivesTheScreenClass) {
    const struct {
        float width;
        float scale;
        bool rescale;
    } cases[] = {
        {12000, 0.78125f, true}, {13999, 0.78125f, true}, {14000, 1, false},     {15360, 1, false},
        {16000, 1, false},       {16001, 1.125f, true},   {17280, 1.125f, true},
    };
    // The screen is global, so its width is put back at the end for other tests.
    const float before = platform::screen().widthTwips;
    for (const auto& c : cases) {
        platform::screen().widthTwips = c.width;
        lumaret::Module module;
        lumaret::ControlPantalla w(module);
        bool calibrationShown = false;
        w.showCalibration = [&] { calibrationShown = true; };
        w.showWindow();
        EXPECT_EQ(w.state(), platform::WindowState::Maximized);
        w.Timer1.fire();
        EXPECT_EQ(module.ScreenScale, c.scale) << c.width;
        EXPECT_EQ(module.ScreenRescale, c.rescale) << c.width;
        EXPECT_TRUE(calibrationShown);
        EXPECT_FALSE(w.loaded());
        EXPECT_FALSE(w.Timer1.enabled());
        // Decided once: a later change of the screen changes nothing.
        platform::screen().widthTwips = 20000;
        w.Timer1.fire();
        EXPECT_EQ(module.ScreenScale, c.scale) << c.width;
    }
    platform::screen().widthTwips = before;
}
