// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher from start to title, shown through the Qt binding offscreen,
// with a fake clock.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "launcher/Program.h"
#include "platform/qt/QtDesktop.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Desktop.h"

namespace {

// The tests run the launcher's windows from start-up through calibration to the title by firing
// their timers by hand. A fake clock stands in for real time, so the calibration result does not
// depend on the machine. Clock, random generator and desktop are global state, which is why they
// are set before a test and the clock and desktop reset after it.
struct ProgramFixture : ::testing::Test {
    QTemporaryDir dir;
    platform::FakeClock fakeClock;
    void SetUp() override {
        platform::setClock(&fakeClock);
        platform::random().seed(4);
        platform::resetDesktop();
    }
    void TearDown() override {
        // The global clock pointer must let go of fakeClock before the fixture, which owns it, is
        // destroyed.
        platform::setClock(nullptr);
        platform::resetDesktop();
    }
    // Start-up tick, then calibration ticks of 80 ms: too slow for 50 particles.
    static void runToTitle(lumaret::Program& p) {
        p.start();
        p.startup.Timer1.fire();
        // The limit of 100 ends the loop even if calibration never stops its timer.
        for (int i = 0; i < 100 && p.calibration.tmrRelloOptim.enabled(); ++i) {
            p.calibration.tmrRelloOptim.fire();
            // The cast is valid because SetUp installed a FakeClock.
            static_cast<platform::FakeClock&>(platform::clock()).advance(0.08);
        }
    }
};

}  // namespace

TEST_F(ProgramFixture, EachWindowOpensTheNextAndTheTitleStays) {
    const std::string path = dir.filePath("Optim_boles.txt").toStdString();
    lumaret::Program p(path);
    platform::qt::Binding binding;
    auto& startup = binding.bind(p.startup);
    auto& calibration = binding.bind(p.calibration);
    auto& title = binding.bind(p.title);
    p.start();
    EXPECT_TRUE(startup.isVisible());
    p.startup.Timer1.fire();
    EXPECT_FALSE(startup.isVisible());
    EXPECT_TRUE(calibration.isVisible());
    EXPECT_FALSE(title.isVisible());
    runToTitle(p);
    EXPECT_FALSE(calibration.isVisible());
    EXPECT_TRUE(title.isVisible());
    QFile f(QString::fromStdString(path));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The comparison is byte for byte, so the leading spaces, the missing zero before the point
    // and the CRLF endings all count.
    EXPECT_EQ(f.readAll(), QByteArray(" .07\r\n 50\r\n"));
    EXPECT_TRUE(p.title.tmrRellotge.enabled());

    // Closing the title window by the desktop's means leaves as "Sortir" does.
    title.close();
    EXPECT_TRUE(platform::desktop().record.quitRequested);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

TEST_F(ProgramFixture, TheTitleOpensEvenWhenTheFileCannotBeWritten) {
    // The folder does not exist inside the temporary one, so the file cannot be opened for
    // writing.
    lumaret::Program p(dir.filePath("missing/folder/Optim_boles.txt").toStdString());
    runToTitle(p);
    EXPECT_FALSE(p.calibration.fileWritten());
    EXPECT_TRUE(p.title.visible());
    EXPECT_TRUE(platform::desktop().record.messages.empty());
}

// A count kept from an earlier calibration (the page's of the day) opens the
// title window straight from the start-up window, with the file written as
// a calibration would write it; a count no calibration ends at is not used.
TEST_F(ProgramFixture, AKeptCalibrationSkipsTheCalibrationWindow) {
    const struct {
        int kept;
        bool used;
    } cases[] = {{120, true},  {50, true},   {170, true}, {125, false},
                 {180, false}, {400, false}, {0, false},  {-10, false}};
    for (const auto& c : cases) {
        const std::string path = dir.filePath("Optim_boles.txt").toStdString();
        QFile::remove(QString::fromStdString(path));
        lumaret::Program p(path);
        int reported = -1;
        p.onCalibrated = [&](int count) { reported = count; };
        EXPECT_EQ(p.useKeptCalibration(c.kept), c.used) << c.kept;
        p.start();
        p.startup.Timer1.fire();
        EXPECT_EQ(p.calibration.visible(), !c.used) << c.kept;
        EXPECT_EQ(p.title.visible(), c.used) << c.kept;
        if (!c.used) runToTitle(p);
        const int count = c.used ? c.kept : 50;
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << c.kept;
        EXPECT_EQ(f.readAll(), QByteArray(" .07\r\n ") + QByteArray::number(count) + "\r\n") << c.kept;
        EXPECT_NE(p.title.lblCalibratge.caption().find(std::to_string(count) + " partícules"), std::string::npos)
            << c.kept;
        // Only a calibration that measured reports its count to be kept.
        EXPECT_EQ(reported, c.used ? -1 : 50) << c.kept;
    }
}
