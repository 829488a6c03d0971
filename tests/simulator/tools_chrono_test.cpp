// SPDX-License-Identifier: GPL-3.0-or-later
// The chronometer panel: started, stopped and closed from its buttons, and its
// 100 ms tick counting minutes, seconds and hundredths from a hand-moved clock.
#include <gtest/gtest.h>

#include <string>

#include "dissolution_support.h"
#include "platform/system/Clock.h"
#include "simulator/window/Chronometer.h"

using namespace testing_support;

namespace {

// A clock reading far from zero, as a clock that counts from boot has.
constexpr double kBoot = 86400.25;

class Chronometer : public ::testing::Test {
protected:
    void SetUp() override {
        clock_.now = kBoot;
        platform::setClock(&clock_);
        program_ = simulatorWithBlock(4);
    }
    void TearDown() override {
        program_.reset();
        platform::setClock(nullptr);
    }

    vesmora::Separacio& f() { return program_->main; }

    // Opens the panel and starts counting at the current clock reading.
    void start() {
        f().EinesCrono.click();
        f().cmdIniciCrono.click();
        started_ = clock_.now;
    }
    // One tick of Crono at `t` seconds after the start.
    void tickAt(double t) {
        clock_.now = started_ + t;
        f().Crono.fire();
    }
    // Ticks every tenth at the middle of the hundredths, from `from` to `to`.
    void tickEveryTenth(double from, double to) {
        for (long k = std::lround(from * 10); k <= std::lround(to * 10); ++k) tickAt(k / 10.0 + 0.005);
    }
    std::string shown() {
        return f().lblMinuts.caption() + " " + f().lblSegons.caption() + " " + f().lblCent.caption();
    }

    platform::FakeClock clock_;
    double started_ = 0;
    std::unique_ptr<vesmora::Program> program_;
};

TEST_F(Chronometer, HiddenAndStoppedAtLoadAndTheResetLeavesItAlone) {
    EXPECT_FALSE(f().picCrono.visible());
    EXPECT_FALSE(f().Crono.enabled());
    EXPECT_EQ(f().Crono.interval(), 100);
    // The tools menu opens with a solid; the reset closes it again.
    f().EinesCrono.click();
    EXPECT_FALSE(f().picCrono.visible());
    f().solidItem(1).click();
    start();
    EXPECT_TRUE(f().picCrono.visible());
    tickEveryTenth(0, 2.3);
    f().AccionsInici.click();
    EXPECT_TRUE(f().picCrono.visible());
    EXPECT_TRUE(f().Crono.enabled());
    EXPECT_EQ(shown(), "0 2 30");
}

class RunningChronometer : public Chronometer {
protected:
    void SetUp() override {
        Chronometer::SetUp();
        f().solidItem(1).click();
        start();
    }
};

TEST_F(RunningChronometer, CountsSecondsWhenTheHundredthsWrap) {
    EXPECT_EQ(shown(), "0 0 0");
    EXPECT_TRUE(f().Crono.enabled());
    tickEveryTenth(0, 0.9);
    EXPECT_EQ(shown(), "0 0 90");
    tickAt(1.005);
    EXPECT_EQ(shown(), "0 1 0");
    tickAt(1.105);
    EXPECT_EQ(shown(), "0 1 10");
    tickEveryTenth(1.2, 12.4);
    EXPECT_EQ(shown(), "0 12 40");
}

// A first update at exactly the start: its hundredths 0 count as a wrap.
TEST_F(RunningChronometer, AFirstUpdateAtTheStartShowsZeroSeconds) {
    f().lblSegons.setCaption("x");
    tickAt(0);
    EXPECT_EQ(shown(), "0 0 0");
    EXPECT_EQ(f().CronoHundredths, 0);
}

TEST_F(RunningChronometer, TheMinuteTurnsAfterSixtySeconds) {
    tickEveryTenth(0, 59.9);
    EXPECT_EQ(shown(), "0 59 90");
    tickAt(60.005);
    EXPECT_EQ(shown(), "1 0 0");
    tickEveryTenth(60.1, 61.0);
    EXPECT_EQ(shown(), "1 1 0");
    tickEveryTenth(61.1, 185.3);
    EXPECT_EQ(shown(), "3 5 30");
}

TEST_F(RunningChronometer, AfterOneHourItStartsAgainFromZero) {
    tickEveryTenth(0, 3599.9);
    EXPECT_EQ(shown(), "59 59 90");
    tickAt(3600.005);
    EXPECT_EQ(shown(), "0 0 0");
    EXPECT_EQ(f().CronoStart, started_ + 3600.005);
    EXPECT_EQ(f().CronoNextTenth, 0);
    started_ += 3600.005;
    tickEveryTenth(0.1, 1.0);
    EXPECT_EQ(shown(), "0 1 0");
    EXPECT_TRUE(f().Crono.enabled());
}

// Ticks that come early skip an update: the hundredths move on a tenth at a
// time after the start, not at every tick.
TEST_F(RunningChronometer, EarlyTicksWaitForTheNextTenth) {
    tickAt(0.005);
    EXPECT_EQ(f().lblCent.caption(), "0");
    tickAt(0.055);
    EXPECT_EQ(f().lblCent.caption(), "0");
    tickAt(0.105);
    EXPECT_EQ(f().lblCent.caption(), "10");
    EXPECT_FLOAT_EQ(f().CronoNextTenth, 0.2f);
}

// Late ticks each update, and the next update is due only one tenth later.
// The seconds follow when the hundredths next wrap, so after a stall of
// seconds they lag for the rest of that second.
TEST_F(RunningChronometer, LateTicksCatchUpATenthAtATime) {
    tickAt(0.005);
    tickAt(5.505);
    EXPECT_EQ(shown(), "0 0 50");
    EXPECT_FLOAT_EQ(f().CronoNextTenth, 0.2f);
    for (int k = 0; k < 5; ++k) {
        tickAt(5.535 + 0.03 * k);
        EXPECT_EQ(f().lblCent.caption(), std::to_string(53 + 3 * k)) << k;
    }
    EXPECT_FLOAT_EQ(f().CronoNextTenth, 0.7f);
    tickAt(6.005);
    EXPECT_EQ(shown(), "0 6 0");
}

// A stall through the whole 59th second: the minutes are brought up to date
// when the seconds would pass 59.
TEST_F(RunningChronometer, AStallOverTheMinuteStillTurnsIt) {
    tickEveryTenth(0, 58.9);
    EXPECT_EQ(shown(), "0 58 90");
    tickAt(60.305);
    EXPECT_EQ(shown(), "1 0 30");
    tickEveryTenth(60.4, 62.0);
    EXPECT_EQ(shown(), "1 2 0");
    // And over the hour.
    tickEveryTenth(62.1, 3598.9);
    EXPECT_EQ(shown(), "59 58 90");
    tickAt(3661.505);
    EXPECT_EQ(shown(), "0 0 50");
    EXPECT_EQ(f().CronoStart, started_ + 3661.505);
}

TEST_F(RunningChronometer, TheSquareButtonStopsAndStartsAgainFromZero) {
    tickEveryTenth(0, 7.4);
    f().cmdIniciCrono.click();
    EXPECT_FALSE(f().Crono.enabled());
    EXPECT_EQ(shown(), "0 7 40");
    clock_.now += 30;
    f().Crono.fire();
    EXPECT_EQ(shown(), "0 7 40");

    f().cmdIniciCrono.click();
    EXPECT_TRUE(f().Crono.enabled());
    EXPECT_EQ(shown(), "0 0 0");
    EXPECT_EQ(f().CronoStart, clock_.now);
    started_ = clock_.now;
    tickEveryTenth(0, 2.5);
    EXPECT_EQ(shown(), "0 2 50");
}

TEST_F(RunningChronometer, TancarStopsClearsAndHides) {
    tickEveryTenth(0, 65.2);
    EXPECT_EQ(f().cmdTancarCrono.caption(), "Tancar");
    f().cmdTancarCrono.click();
    EXPECT_FALSE(f().picCrono.visible());
    EXPECT_FALSE(f().Crono.enabled());
    EXPECT_EQ(shown(), "0 0 0");
    // Opening the panel again shows the cleared, stopped chronometer.
    f().EinesCrono.click();
    EXPECT_TRUE(f().picCrono.visible());
    EXPECT_FALSE(f().Crono.enabled());
    EXPECT_EQ(shown(), "0 0 0");
}

// "Cronòmetre" on an open, running chronometer changes nothing.
TEST_F(RunningChronometer, OpeningAgainLetsItRun) {
    tickEveryTenth(0, 3.3);
    f().EinesCrono.click();
    EXPECT_TRUE(f().Crono.enabled());
    tickEveryTenth(3.4, 4.2);
    EXPECT_EQ(shown(), "0 4 20");
}

// The frozen picture stops the main timer only.
TEST_F(RunningChronometer, KeepsCountingWhileThePictureIsFrozen) {
    f().MesclaDSolid.click();
    tick(f(), 5);
    f().AccionsCongelar.click();
    ASSERT_FALSE(f().tmrRellotge.enabled());
    tickEveryTenth(0, 2.7);
    EXPECT_EQ(shown(), "0 2 70");
    EXPECT_TRUE(f().Crono.enabled());
}

}  // namespace
