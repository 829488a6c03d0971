// SPDX-License-Identifier: GPL-3.0-or-later
// The particle-count calibration with a fake clock, and its file as the
// simulator reads it.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <algorithm>
#include <functional>

#include "launcher/CalibrationFile.h"
#include "launcher/CalibrationResult.h"
#include "launcher/NumberText.h"
#include "launcher/Optim_Boles.h"
#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "simulator/core/CalibrationInput.h"

using lumaret::Optim_Boles;

namespace {

QByteArray bytesOf(const std::string& path) {
    QFile f(QString::fromStdString(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QByteArray fileFor(int count) { return QByteArray(" .07\r\n ") + QByteArray::number(count) + "\r\n"; }

struct CalibrationFixture : ::testing::Test {
    QTemporaryDir dir;
    std::string path = dir.filePath("Optim_boles.txt").toStdString();
    platform::FakeClock fakeClock;
    bool titleShown = false;

    void SetUp() override {
        platform::setClock(&fakeClock);
        platform::random().seed(1);
    }
    void TearDown() override { platform::setClock(nullptr); }

    // Runs the calibration to its end; each tick takes the time that
    // `secondsPerTick` gives for the particle count being measured.
    int run(Optim_Boles& w, const std::function<double(int count)>& secondsPerTick) {
        w.showTitle = [this] { titleShown = true; };
        w.showWindow();
        int ticks = 0;
        while (w.tmrRelloOptim.enabled() && ticks < 10000) {
            fakeClock.advance(secondsPerTick(w.Particles.ParticleCount));
            w.tmrRelloOptim.fire();
            ++ticks;
        }
        return ticks;
    }
    static int squares(const Optim_Boles& w) { return static_cast<int>(w.lblPunts.caption().size()); }
};

}  // namespace

TEST_F(CalibrationFixture, TheLoadSetsUpTheInvisibleBoxAndTheMessage) {
    Optim_Boles w(path);
    w.showWindow();
    EXPECT_EQ(w.caption(), "Brivanto");
    EXPECT_EQ(w.state(), platform::WindowState::Maximized);
    EXPECT_TRUE(w.tmrRelloOptim.enabled());
    EXPECT_EQ(w.tmrRelloOptim.interval(), 50);
    EXPECT_EQ(w.Particles.ParticleCount, 50);
    EXPECT_EQ(w.TargetTickTime, 0.07f);
    EXPECT_EQ(w.lblOptim.caption(), "Optimitzant el nombre de partícules  ");
    EXPECT_EQ(w.lblPunts.caption(), "n");
    EXPECT_EQ(w.lblPunts.left(), w.lblOptim.left() + w.lblOptim.width());
    EXPECT_EQ(w.lblPunts.top(), 380);
    EXPECT_EQ(w.Caja.left(), 360);
    EXPECT_EQ(w.Caja.top(), 768);
    EXPECT_EQ(w.Caja.width(), 8000);
    // Drawn in the colour of the window and the box: nothing is seen.
    const platform::Rgb background{192, 255, 255};
    EXPECT_EQ(w.backColor(), background);
    EXPECT_EQ(w.Caja.backColor(), background);
    for (int i = 0; i < 50; ++i) {
        EXPECT_EQ(w.Particles.circle(i).fillColor(), background);
        EXPECT_EQ(w.Particles.circle(i).borderColor(), background);
        EXPECT_EQ(w.Particles.circle(i).width(), 256);  // no shrinking with depth
    }
    EXPECT_FALSE(w.Particles.circle(50).visible());
}

TEST_F(CalibrationFixture, TheCountWrittenIsTheFirstThatFailedOrTheFinalCount) {
    const struct {
        const char* computer;
        std::function<double(int)> secondsPerTick;
        int written;
        int squares;
    } cases[] = {
        {"fast enough for every count", [](int) { return 0.05; }, 170, 13},
        {"too slow for 50", [](int) { return 0.08; }, 50, 1},
        {"80 passes and 90 fails", [](int n) { return n <= 80 ? 0.05 : 0.08; }, 90, 5},
        // Every measurement spans ten ticks, the first one too.
        {"ten ticks of 0.0699 s", [](int) { return 0.0699; }, 170, 13},
        {"160 passes, 170 would fail", [](int n) { return n <= 160 ? 0.05 : 0.08; }, 170, 13},
        {"160 fails", [](int n) { return n < 160 ? 0.05 : 0.08; }, 160, 12},
        {"ten ticks of 0.0701 s", [](int) { return 0.0701; }, 50, 1},
        {"just too slow after 50", [](int n) { return n == 50 ? 0.06 : 0.0701; }, 60, 2},
    };
    for (const auto& c : cases) {
        titleShown = false;
        Optim_Boles w(path);
        run(w, c.secondsPerTick);
        EXPECT_EQ(bytesOf(path), fileFor(c.written)) << c.computer;
        EXPECT_EQ(squares(w), c.squares) << c.computer;
        EXPECT_TRUE(titleShown) << c.computer;
        EXPECT_FALSE(w.visible()) << c.computer;
        EXPECT_TRUE(w.loaded()) << c.computer;  // hidden, not unloaded
        EXPECT_TRUE(w.fileWritten()) << c.computer;
    }
}

// Ending at the final count leaves the simulator the block that measuring on
// to 400 would: for every count that may be the first too slow (or none),
// the block the simulator makes of the file is the same.
TEST_F(CalibrationFixture, EndingEarlyGivesTheSimulatorTheSameBlock) {
    const auto blockSideOf = [](const std::string& file) {
        vesmora::World world;
        vesmora::ReadCalibration(world, file);
        return std::min<int>(world.ParticlesPerSide, 6);  // the simulator's main window caps it
    };
    const std::string measuredOn = dir.filePath("measured-on.txt").toStdString();
    for (int firstTooSlow = 50; firstTooSlow <= 410; firstTooSlow += 10) {
        Optim_Boles w(path);
        run(w, [&](int n) { return n < firstTooSlow ? 0.05 : 0.08; });
        ASSERT_TRUE(lumaret::WriteCalibrationFile(measuredOn, 0.07f, std::min(firstTooSlow, 400)));
        EXPECT_EQ(blockSideOf(path), blockSideOf(measuredOn)) << firstTooSlow;
        EXPECT_LE(w.Particles.ParticleCount, Optim_Boles::finalCount()) << firstTooSlow;
    }
    EXPECT_EQ(Optim_Boles::finalCount(), 170);
}

TEST_F(CalibrationFixture, EveryMeasurementCoversTenSteps) {
    Optim_Boles w(path);
    const int ticks = run(w, [](int) { return 0.08; });
    // Ten steps, then the tick that ends the measurement.
    EXPECT_EQ(ticks, 11);
}

// The first measurement starts at the first tick of the animation: a window
// that took long to open, on a busy machine, does not decide the count.
TEST_F(CalibrationFixture, ASlowStartDoesNotDecideTheCount) {
    const struct {
        double startSeconds;  // from the load to the first tick
        double tickSeconds;
        int written;
    } cases[] = {{3.0, 0.05, 170}, {0.7, 0.06, 170}, {3.0, 0.08, 50}, {0.0, 0.0699, 170}};
    for (const auto& c : cases) {
        Optim_Boles w(path);
        bool first = true;
        run(w, [&](int) {
            const double s = first ? c.startSeconds : c.tickSeconds;
            first = false;
            return s;
        });
        EXPECT_EQ(bytesOf(path), fileFor(c.written)) << c.startSeconds << " " << c.tickSeconds;
    }
}

// A measurement covers exactly its ten intervals: the eleventh tick's reading
// ends it, whatever came before the first.
TEST_F(CalibrationFixture, TheFirstMeasurementRunsFromTheFirstTickToTheEleventh) {
    Optim_Boles w(path);
    w.showTitle = [this] { titleShown = true; };
    w.showWindow();
    fakeClock.advance(5);  // the window took long to open
    for (int t = 0; t < 10; ++t) {
        w.tmrRelloOptim.fire();
        fakeClock.advance(0.07);
    }
    // 0.7 s since the first tick: just passes.
    w.tmrRelloOptim.fire();
    EXPECT_EQ(w.Particles.ParticleCount, 60);
    EXPECT_EQ(squares(w), 2);
    EXPECT_EQ(w.TickCounter, 1);
}

TEST_F(CalibrationFixture, LargeReadingsOfTheMonotonicClockAreMeasuredExactly) {
    // A clock that has counted for 116 days: single precision would hold its
    // readings only to a whole second.
    fakeClock.now = 1.0e7 + 0.3;
    Optim_Boles w(path);
    run(w, [](int) { return 0.05; });
    EXPECT_EQ(bytesOf(path), fileFor(170));
}

TEST_F(CalibrationFixture, AFileThatCannotBeWrittenDoesNotStopTheLauncher) {
    Optim_Boles w(dir.filePath("no/such/folder/Optim_boles.txt").toStdString());
    run(w, [](int) { return 0.08; });
    EXPECT_FALSE(w.fileWritten());
    EXPECT_TRUE(titleShown);
    EXPECT_FALSE(w.tmrRelloOptim.enabled());
}

TEST_F(CalibrationFixture, ANewCalibrationReplacesTheOldFileWhole) {
    QFile old(QString::fromStdString(path));
    ASSERT_TRUE(old.open(QIODevice::WriteOnly));
    old.write(" .07\r\n 400\r\n and some text that a longer earlier file had\r\n");
    old.close();
    Optim_Boles w(path);
    run(w, [](int) { return 0.08; });
    EXPECT_EQ(bytesOf(path), fileFor(50));
    // No temporary file is left beside it.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"Optim_boles.txt"});
}

TEST(CalibrationFile, NumbersAreWrittenWithALeadingSpaceAndNoLeadingZero) {
    const struct {
        double value;
        const char* text;
    } cases[] = {{0.07f, " .07"}, {120, " 120"}, {400, " 400"}, {0, " 0"}, {-0.5, "-.5"}, {12.5, " 12.5"}};
    for (const auto& c : cases) EXPECT_EQ(lumaret::NumberText(c.value), c.text) << c.value;
}

TEST(CalibrationFile, TheBytesAreExactlyTheTwoLinesAndTheSimulatorReadsTheCount) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("Optim_boles.txt").toStdString();
    const struct {
        int count;
        int perSide;  // what the simulator's reader makes of it (capped later by its main window)
    } cases[] = {{50, 4}, {120, 5}, {160, 5}, {170, 6}, {200, 6}, {340, 7}, {400, 7}};
    for (const auto& c : cases) {
        ASSERT_TRUE(lumaret::WriteCalibrationFile(path, 0.07f, c.count));
        EXPECT_EQ(bytesOf(path), fileFor(c.count)) << c.count;
        vesmora::World world;
        vesmora::ReadCalibration(world, path);
        EXPECT_EQ(world.ParticlesPerSide, c.perSide) << c.count;
        EXPECT_EQ(world.CalibratedCount, c.perSide * c.perSide * c.perSide) << c.count;
    }
    // The example of the format, byte by byte.
    ASSERT_TRUE(lumaret::WriteCalibrationFile(path, 0.07f, 120));
    EXPECT_EQ(bytesOf(path), QByteArray("\x20\x2E\x30\x37\x0D\x0A\x20\x31\x32\x30\x0D\x0A"));
}

TEST(CalibrationFile, DeletingRemovesTheFileAndAMissingFileIsNoError) {
    QTemporaryDir dir;
    const std::string path = dir.filePath("Optim_boles.txt").toStdString();
    ASSERT_TRUE(lumaret::WriteCalibrationFile(path, 0.07f, 90));
    lumaret::DeleteCalibrationFile(path);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
    lumaret::DeleteCalibrationFile(path);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(path)));
}

// A link laid at the file's path is replaced by the new file; the file it
// pointed to is not written.
TEST(CalibrationFile, ALinkAtThePathIsReplacedNotFollowed) {
    QTemporaryDir dir;
    const QString victim = dir.filePath("other.txt"), path = dir.filePath("Optim_boles.txt");
    {
        QFile f(victim);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("keep me\n");
    }
    ASSERT_TRUE(QFile::link(victim, path));
    ASSERT_TRUE(lumaret::WriteCalibrationFile(path.toStdString(), 0.07f, 120));
    EXPECT_EQ(bytesOf(victim.toStdString()), QByteArray("keep me\n"));
    EXPECT_FALSE(QFileInfo(path).isSymLink());
    EXPECT_EQ(bytesOf(path.toStdString()), fileFor(120));
    // A dangling link is replaced too, and no temporary file is left beside it.
    ASSERT_TRUE(QFile::remove(path));
    ASSERT_TRUE(QFile::link(dir.filePath("nowhere/file.txt"), path));
    ASSERT_TRUE(lumaret::WriteCalibrationFile(path.toStdString(), 0.07f, 90));
    EXPECT_EQ(bytesOf(path.toStdString()), fileFor(90));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
    // A folder at the path is not replaced: the write fails and leaves nothing.
    const QString folder = dir.filePath("folder");
    ASSERT_TRUE(QDir().mkdir(folder));
    EXPECT_FALSE(lumaret::WriteCalibrationFile(folder.toStdString(), 0.07f, 90));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::NoDotAndDotDot).size(), 2);
}

// What the calibration says while it runs and what the title window says of
// its result, for the counts it can end at.
TEST(CalibrationWords, ProgressAndResultSayTheMeasurementAndTheBlock) {
    EXPECT_EQ(lumaret::Optim_Boles::lastMeasurement(), 12);
    EXPECT_EQ(lumaret::CalibrationProgress(3, 12, 70), "Prova 3 de 12 com a màxim: 70 partícules");
    struct Case {
        int count;
        bool written;
        const char* line;
    };
    for (const Case c :
         {Case{170, true, "Calibració: 170 partícules en moviment; el sòlid tindrà 6 partícules per costat."},
          Case{400, true, "Calibració: 400 partícules en moviment; el sòlid tindrà 6 partícules per costat."},
          Case{150, true, "Calibració: 150 partícules en moviment; el sòlid tindrà 5 partícules per costat."},
          Case{50, true, "Calibració: 50 partícules en moviment; el sòlid tindrà 4 partícules per costat."},
          Case{400, false, "Calibració: no s'ha pogut desar el resultat; el sòlid tindrà 4 partícules per costat."}})
        EXPECT_EQ(lumaret::CalibrationResult(c.count, c.written), c.line) << c.count;
}
