// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up: the screen class, the calibration input and the main window's load.
#include <gtest/gtest.h>

#include "simulator/app/Tick.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <future>

#include "platform/toolkit/Desktop.h"
#include "simulator/app/ControlPantalla.h"
#include "simulator/core/CalibrationInput.h"
#include "simulator/core/Module.h"
#include "startup_support.h"

using testing_support::startedSimulator;
using vesmora::World;

// Runs start-up from its smallest pieces up to the whole program. The first tests call the screen
// detection, the calibration reader and the number parser directly, mostly through tables of cases
// with a fresh World for each. The StartUp tests then build a complete simulator through
// startedSimulator, which fires the start-up timer once, so they look at the state left after that
// tick. The screen width, the desktop record and the current folder belong to the process rather
// than to a World, so the code sets, resets or restores them around their use.
TEST(ScreenDetection, ThresholdsAt14000And16000TwipsAreInclusive) {
    const struct {
        float width;
        float scale;
        bool rescale;
    } cases[] = {
        {13999, 0.78125f, true}, {14000, 1, false},     {14001, 1, false},       {15999, 1, false},
        {16000, 1, false},       {16001, 1.125f, true}, {12000, 0.78125f, true}, {17280, 1.125f, true},
    };
    for (const auto& c : cases) {
        World w;
        vesmora::DetectScreen(w, c.width);
        // The factors are widths relative to the 1024-pixel screen: 12000 / 15360 = 0.78125 and
        // 17280 / 15360 = 1.125. Both are exact in binary, so comparing floats for equality is
        // sound here.
        EXPECT_EQ(w.ScreenScale, c.scale) << c.width;
        EXPECT_EQ(w.ScreenRescale, c.rescale) << c.width;
    }
}

// The second line of the file holds the count. The expected side is its cube root rounded to the
// nearest whole number, and at least 4: 150 has root 5.31 and gives 5, 200 has 5.85 and gives 6,
// while 27 would give 3 and is raised to 4.
TEST(CalibrationInput, EachFileGivesItsParticlesPerSideWithoutAMessage) {
    QTemporaryDir dir;
    const struct {
        const char* name;
        const char* bytes;  // null: no file at all
        int perSide;
    } cases[] = {
        {"no file", nullptr, 4},
        {"one line", " .07\r\n", 4},
        {"27", " .07\r\n 27\r\n", 4},
        {"150", " .07\r\n 150\r\n", 5},
        {"200", " .07\r\n 200\r\n", 6},
        {"343", " .07\r\n 343\r\n", 7},
        {"400", " .07\r\n 400\r\n", 7},
        {"0", " .07\r\n 0\r\n", 4},
        {"negative", " .07\r\n-125\r\n", 4},
        {"not a number", " .07\r\n abc\r\n", 4},
        {"too large for 16 bits", " .07\r\n 40000\r\n", 4},
        {"empty", "", 4},
    };
    for (const auto& c : cases) {
        const QString path = dir.filePath(QString("Optim_boles_%1.txt").arg(c.name));
        // Null leaves the path absent, whereas the empty string still creates a file of zero
        // bytes, so the two cases differ. Leaving the block closes the file, which puts its bytes
        // on disk before the read.
        if (c.bytes) {
            QFile f(path);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.bytes);
        }
        World w;
        // The message record is shared by the whole process; without the reset a message from one
        // case would also fail the cases after it.
        platform::resetDesktop();
        vesmora::ReadCalibration(w, path.toStdString());
        EXPECT_TRUE(platform::desktop().record.messages.empty()) << c.name;
        EXPECT_EQ(w.ParticlesPerSide, c.perSide) << c.name;
        // The count kept is the cube of the side, not the number in the file: 400 becomes 7 * 7 *
        // 7 = 343.
        EXPECT_EQ(w.CalibratedCount, c.perSide * c.perSide * c.perSide) << c.name;
    }
}

// What is at the path may not be a file of two short lines: a FIFO that no
// one writes, a device that never ends, a folder or a huge file. Each gives
// the default at once, without waiting and reading at most a few kilobytes.
TEST(CalibrationInput, FilesThatAreNotTwoShortLinesGiveTheDefaultAtOnce) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("fifo.txt");
    // A plain blocking open of a FIFO for reading waits until some process opens it for writing,
    // and here none does.
    ASSERT_EQ(mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    const QString zero = dir.filePath("zero.txt"), urandom = dir.filePath("urandom.txt");
    ASSERT_TRUE(QFile::link("/dev/zero", zero));
    ASSERT_TRUE(QFile::link("/dev/urandom", urandom));
    const QString folder = dir.filePath("folder.txt");
    ASSERT_TRUE(QDir().mkdir(folder));
    // A gigabyte of zeros (a sparse file) before a valid count: read whole,
    // it would give 7 per side; only its start is read, so it gives 4.
    const QString huge = dir.filePath("huge.txt");
    {
        QFile f(huge);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        ASSERT_TRUE(f.seek(qint64(1) << 30));
        f.write(" .07\r\n 343\r\n");
    }
    // A count at the start of a large file is still read.
    const QString large = dir.filePath("large.txt");
    {
        QFile f(large);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" .07\r\n 343\r\n" + QByteArray(1 << 20, 'x'));
    }
    const struct {
        QString path;
        int perSide;
    } cases[] = {{fifo, 4}, {zero, 4}, {urandom, 4}, {folder, 4}, {huge, 4}, {large, 7}};
    for (const auto& c : cases) {
        // The read gets its own thread so that a stuck one is reported instead of hanging the run.
        // The async policy is needed: a deferred task would not start until get().
        auto read = std::async(std::launch::async, [&c] {
            World w;
            vesmora::ReadCalibration(w, c.path.toStdString());
            return w.ParticlesPerSide;
        });
        if (read.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
            ADD_FAILURE() << c.path.toStdString() << ": the read is still waiting";
            // Release a reader that waits for a writer of the FIFO.
            const int fd = ::open(c.path.toLocal8Bit().constData(), O_WRONLY | O_NONBLOCK);
            // Opening the write end wakes a reader stuck in its open, and closing it gives that
            // reader end of file. This must come before get(), which would otherwise wait forever.
            // With no reader on the FIFO, the non-blocking open fails and there is nothing to
            // close.
            if (fd >= 0) ::close(fd);
        }
        EXPECT_EQ(read.get(), c.perSide) << c.path.toStdString();
    }
}

// Spaces are skipped even inside the number, so "1 2 3" reads as 123. Reading stops at the first
// character that cannot continue the number, an exponent without digits is dropped, and text with
// no leading number gives 0.
TEST(CalibrationInput, LeadingNumberReadsWhatANumericConversionReads) {
    const struct {
        const char* text;
        double value;
    } cases[] = {{" 120", 120}, {".07", 0.07},  {"12abc", 12},  {"abc", 0}, {"", 0},
                 {" - 5", -5},  {"1 2 3", 123}, {"2.5e2", 250}, {"7e", 7},  {"+8", 8}};
    for (const auto& c : cases) EXPECT_DOUBLE_EQ(vesmora::LeadingNumber(c.text), c.value) << c.text;
}

TEST(StartUp, TheMainWindowCapsTheBlockAtSixPerSide) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Optim_boles.txt");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(" .07\r\n 343\r\n");
    // The file object outlives the start-up below, so it is closed by hand to flush the two lines
    // first.
    f.close();
    auto p = startedSimulator(testing_support::kMiddleScreen, path.toStdString());
    // The reader alone turns 343 into 7 per side; loading the main window lowers that to 6, and
    // both counts follow as 6 * 6 * 6 = 216.
    EXPECT_EQ(p->world.ParticlesPerSide, 6);
    EXPECT_EQ(p->world.SolidCountSetting, 216);
    EXPECT_EQ(p->world.SolidCount, 216);
}

TEST(StartUp, FirstTickHidesTheLabelsOpensTheMainWindowAndUnloadsItself) {
    auto p = startedSimulator();
    EXPECT_FALSE(p->startup.Label1.visible());
    EXPECT_FALSE(p->startup.Label2.visible());
    EXPECT_FALSE(p->startup.Timer1.enabled());
    // Unloading does not destroy the window object, which stays a member of Program, so its
    // controls can still be inspected.
    EXPECT_FALSE(p->startup.loaded());
    EXPECT_TRUE(p->mainLoaded());
    EXPECT_TRUE(p->main.visible());
    EXPECT_EQ(p->startup.backColor(), (platform::Rgb{192, 192, 255}));
    EXPECT_EQ(p->world.ParticlesPerSide, 4);  // no calibration file
    EXPECT_EQ(p->world.SolidCountSetting, 64);
}

TEST(StartUp, TheMainWindowOpensInItsInitialSituation) {
    auto p = startedSimulator();
    vesmora::Separacio& f = p->main;
    EXPECT_EQ(f.caption(), "Mètodes de separació");
    EXPECT_EQ(f.state(), platform::WindowState::Maximized);
    EXPECT_EQ(f.backColor(), (platform::Rgb{220, 255, 255}));
    EXPECT_EQ(f.tmrRellotge.interval(), 20);
    EXPECT_TRUE(f.tmrRellotge.enabled());
    EXPECT_EQ(p->world.DefaultDiameter, 64);
    EXPECT_EQ(p->world.Diameter, 64);
    EXPECT_EQ(p->world.TunedDiameter, 64);
    EXPECT_EQ(p->world.LatticeSpacing, 1);
    EXPECT_EQ(p->world.ModelFactor, 1);
    EXPECT_EQ(f.lblPropietats.caption(), f.TextDissolution);
    EXPECT_FALSE(f.picCrono.visible());
    EXPECT_TRUE(f.Caja.visible());
    EXPECT_FALSE(f.Cercle[0].visible());
    EXPECT_FALSE(f.shpAgua1.visible());
    EXPECT_FALSE(f.shpAgua2.visible());
    EXPECT_FALSE(f.shpCara.visible());
    ASSERT_TRUE(f.BeakerCylinder && f.BeakerLiquidCylinder && f.Plate);
}

TEST(StartUp, TheTheoryTextsAreTheFourOfTheProgram) {
    auto p = startedSimulator();
    EXPECT_TRUE(p->main.TextFiltration.starts_with("La filtració permet separar un sòlid insoluble del dissolvent."));
    EXPECT_TRUE(p->main.TextEvaporation.ends_with("per provocar la seva condensació."));
    EXPECT_NE(p->main.TextCrystallization.find("cristal·lització es mostra en tres etapes"), std::string::npos);
    EXPECT_NE(p->main.TextDissolution.find("La quantitat dissolta depèn de la solubilitat del sòlid."),
              std::string::npos);
}

TEST(Module, AppFolderEndsInExactlyOneSeparator) {
    const QString old = QDir::currentPath();
    QTemporaryDir dir;
    QDir::setCurrent(dir.path());
    // An ordinary folder has the separator added, while the root already ends in one and must not
    // become "//".
    EXPECT_EQ(vesmora::AppFolder(), QDir::toNativeSeparators(dir.path()).toStdString() + "/");
    QDir::setCurrent("/");
    EXPECT_EQ(vesmora::AppFolder(), "/");
    QDir::setCurrent(old);
}

TEST(Module, SetDefaultsAndWindowClassName) {
    World w;
    // Values unlike the defaults go in first, so the checks cannot pass merely on what a new World
    // holds.
    w.DefaultDiameter = 1;
    w.LengthUnit = 2;
    vesmora::SetDefaults(w);
    EXPECT_EQ(w.DefaultDiameter, 64);
    EXPECT_EQ(w.LengthUnit, 10);
    platform::Window unregistered("X");
    EXPECT_EQ(vesmora::WindowClassName(&unregistered), "");
    EXPECT_EQ(vesmora::WindowClassName(nullptr), "");
}

// The main tick has work only while something can move; on a still scene
// it runs none of its blocks, so the window may let it sleep.
TEST(StartUp, TheTickHasWorkOnlyWhileSomethingMoves) {
    auto p = testing_support::startedSimulator();
    vesmora::Separacio& f = p->main;
    EXPECT_FALSE(vesmora::TickHasWork(f));
    // Choosing a solid only places the block, so the scene is still at rest; the next click starts
    // its fall, and that gives the tick work.
    f.solidItem(1).click();
    EXPECT_FALSE(vesmora::TickHasWork(f));
    f.MesclaDSolid.click();
    EXPECT_TRUE(vesmora::TickHasWork(f));
}
