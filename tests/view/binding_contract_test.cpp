// SPDX-License-Identifier: GPL-3.0-or-later
// The rules every binding follows: the timers' sleep and the order windows
// are bound and released in.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/view/Binding.h"
#include "platform/view/Timers.h"

using namespace platform;

namespace {

struct Recording : view::Binding {
    std::vector<std::string> calls;
    void show(Window& w) override { calls.push_back("show " + w.name()); }
    void release(const Window& w) override { calls.push_back("release " + w.name()); }
};

}  // namespace

TEST(BindingContract, WindowsBoundInOrderAndReleasedLastFirst) {
    Window a("A"), b("B"), c("C");
    Recording r;
    view::bindWindows(r, {&a, &b, &c});
    view::releaseWindows(r, {&a, &b, &c});
    EXPECT_EQ(r.calls, (std::vector<std::string>{"show A", "show B", "show C", "release C", "release B", "release A"}));
}

TEST(BindingContract, TimerRunsOnlyWithWork) {
    struct Row {
        int interval;
        bool enabled, work, runs;
    };
    const Row rows[] = {
        {50, true, true, true},
        {50, true, false, false},
        {50, false, true, false},
        {0, true, true, false},
    };
    for (const Row& r : rows) {
        Timer t("Timer1", r.interval, r.enabled);
        const bool work = r.work;
        t.hasWork = [work] { return work; };
        EXPECT_EQ(view::timerRuns(t), r.runs) << r.interval << r.enabled << r.work;
        // Stopped while it could run: asleep, to be looked at again.
        EXPECT_EQ(view::timerAsleep(t, false), r.enabled && r.interval > 0);
        EXPECT_FALSE(view::timerAsleep(t, true));
    }
    Timer always("Timer2", 10, true);
    EXPECT_TRUE(view::timerRuns(always));
}
