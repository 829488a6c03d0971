// SPDX-License-Identifier: GPL-3.0-or-later
// Controls, menus, scroll bars and timers of the model.
#include <gtest/gtest.h>

#include "platform/toolkit/Label.h"
#include "platform/toolkit/Menu.h"
#include "platform/toolkit/ScrollBar.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/Window.h"

using namespace platform;

// Both sizes are multiples of 1/8, which a float holds exactly, so plain equality is right here.
// Rounding to pixels is left to the binding.
TEST(Controls, GeometryIsKeptExactlyInTwips) {
    Window w("F");
    Label& l = w.add<Label>("lbl");
    l.move(14400, 9000, 1771.875f, 556.875f);
    EXPECT_EQ(l.width(), 1771.875f);
    EXPECT_EQ(l.height(), 556.875f);
    EXPECT_EQ(w.find("lbl"), &l);
    EXPECT_EQ(l.parent(), &w);
}

// Three calls come from the first caption, the new left edge and the hiding; the second "a" leaves
// the label as it was and adds none.
TEST(Controls, ObserverHearsEveryChangeButNotARepeat) {
    Window w("F");
    Label& l = w.add<Label>("lbl");
    int calls = 0;
    l.setObserver([&](Control&) { ++calls; });
    l.setCaption("a");
    l.setCaption("a");
    l.setLeft(10);
    l.setVisible(false);
    EXPECT_EQ(calls, 3);
}

TEST(Controls, AutoSizedLabelFollowsItsText) {
    Window w("F");
    Label& l = w.add<Label>("lbl");
    l.setAutoSize(true);
    l.setCaption("Tipus");
    const float shortWidth = l.width();
    l.setCaption("Tipus de sòlid");
    EXPECT_GT(l.width(), shortWidth);
    EXPECT_GT(l.height(), 0);
}

// The range is set before the handler, so only the later values count. The value is already 20 by
// then: setting 20 is no change, 25 is the first, its repeat is none, and 90, clamped to 70, is
// the second.
TEST(ScrollBar, EitherEndMayBeTheMinimumAndChangesRaiseTheEvent) {
    ScrollBar s("VScrollTemp");
    s.setRange(70, 20);
    int changes = 0;
    s.onChange = [&] { ++changes; };
    s.setValue(20);
    s.setValue(25);
    s.setValue(25);
    s.setValue(90);  // clamped to the top value
    EXPECT_EQ(s.value(), 70);
    EXPECT_EQ(changes, 2);
    s.setValue(-5);
    EXPECT_EQ(s.value(), 20);
}

// Of the three clicks only the first finds both the item and its menu enabled. Enabling the menu
// again before the last click makes the item's own state the sole reason it does not run.
TEST(Menu, ACommandRunsOnlyWhenItAndItsMenusAreEnabled) {
    MenuItem bar("", "");
    MenuItem& menu = bar.add("mnuSeparacio", "&Separacio");
    MenuItem& item = menu.add("SFiltracio", "Filtració");
    int runs = 0;
    item.onClick = [&] { ++runs; };
    item.click();
    menu.setEnabled(false);
    item.click();
    menu.setEnabled(true);
    item.setEnabled(false);
    item.click();
    EXPECT_EQ(runs, 1);
    EXPECT_EQ(bar.find("SFiltracio"), &item);
}

// Each condition is missing once: the interval is 0 at the first call and the timer is disabled at
// the third, which leaves one tick.
TEST(Timer, FiresOnlyWhileEnabledWithAnInterval) {
    Timer t("tmr", 0, true);
    int ticks = 0;
    t.onTick = [&] { ++ticks; };
    t.fire();
    t.setInterval(20);
    t.fire();
    t.setEnabled(false);
    t.fire();
    EXPECT_EQ(ticks, 1);
}

TEST(Window, LoadRunsOnceAndUnloadStopsTheTimers) {
    Window w("F");
    Timer& t = w.addTimer("Timer1", 1, true);
    int loads = 0, unloads = 0;
    w.onLoad = [&] { ++loads; };
    w.onUnload = [&] { ++unloads; };
    w.showWindow();
    w.showWindow();
    // The second showWindow finds the window loaded already, so onLoad is not raised again.
    EXPECT_EQ(loads, 1);
    EXPECT_TRUE(w.visible());
    w.unload();
    EXPECT_FALSE(t.enabled());
    EXPECT_FALSE(w.visible());
    EXPECT_EQ(unloads, 1);
}
