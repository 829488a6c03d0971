// SPDX-License-Identifier: GPL-3.0-or-later
// The title window's commands: panels, hover frames, minimising, starting the
// simulator as a real process, and leaving, in the model and through the Qt
// binding.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMouseEvent>
#include <QTemporaryDir>
#include <QThread>
#include <functional>

#include "launcher/CalibrationFile.h"
#include "launcher/Models.h"
#include "launcher/Paths.h"
#include "launcher/StartFailure.h"
#include "platform/qt/QtDesktop.h"
#include "platform/system/Programs.h"
#include "platform/toolkit/Desktop.h"

using lumaret::Models;

namespace {

// Stands in for the simulator: notes each start, its working folder and the
// calibration file it found, then waits for the test's word before it ends.
const char* kStandIn =
    "#!/bin/sh\n"
    "pwd > folder\n"
    "cat \"$XDG_RUNTIME_DIR/Optim_boles.txt\" > calibration-seen\n"
    "echo started >> starts\n"
    "while [ ! -e go ]; do sleep 0.02; done\n"
    "echo done >> finished\n";

bool waitFor(const std::function<bool()>& condition) {
    for (int i = 0; i < 400; ++i) {
        if (condition()) return true;
        QThread::msleep(25);
    }
    return condition();
}

int linesIn(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? static_cast<int>(f.readAll().count('\n')) : 0;
}

// A working folder of the launcher's own and a per-user runtime folder in
// which the calibration file lives, both temporary.
struct CommandsFixture : ::testing::Test {
    QTemporaryDir work;
    QTemporaryDir runtime;
    // Read while the fixture is constructed, before SetUp changes the folder, so TearDown has the
    // real one to return to. The same holds for the runtime variable below.
    QString before = QDir::currentPath();
    QByteArray runtimeBefore = qgetenv("XDG_RUNTIME_DIR");
    lumaret::Module module;
    std::string calibrationPath;
    // Declared after the module and the path, so it is destroyed before them.
    std::unique_ptr<Models> w;

    void SetUp() override {
        QDir::setCurrent(work.path());
        // Must be set before the path is asked for: the assertion below checks that the
        // calibration file resolves into this temporary folder and not the user's own.
        qputenv("XDG_RUNTIME_DIR", runtime.path().toLocal8Bit());
        calibrationPath = platform::calibrationFilePath();
        ASSERT_EQ(QString::fromStdString(calibrationPath), QDir(runtime.path()).filePath("Optim_boles.txt"));
        ASSERT_TRUE(lumaret::WriteCalibrationFile(calibrationPath, 0.07f, 120));
        // The desktop record is shared by the whole process. Without a reset, messages or a quit
        // request from an earlier test would count in this one.
        platform::resetDesktop();
        w = std::make_unique<Models>(module, calibrationPath, lumaret::kSimulatorPath);
        w->showWindow();
    }
    void TearDown() override {
        QFile(work.filePath("go")).open(QIODevice::WriteOnly);  // lets any stand-in end
        QDir::setCurrent(before);
        // An empty saved value is treated as unset, so the variable is removed instead of being
        // left empty.
        if (runtimeBefore.isEmpty())
            qunsetenv("XDG_RUNTIME_DIR");
        else
            qputenv("XDG_RUNTIME_DIR", runtimeBefore);
        platform::resetDesktop();
    }
    void installStandIn() {
        QDir(work.path()).mkpath("Arxius_models");
        QFile script(work.filePath("Arxius_models/Vesmora"));
        ASSERT_TRUE(script.open(QIODevice::WriteOnly));
        script.write(kStandIn);
        // Closed before anything runs it: this flushes the script, and Linux refuses to execute a
        // file that is still open for writing.
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    bool calibrationFileExists() const { return QFile::exists(QString::fromStdString(calibrationPath)); }
    // Looked up on each call, so it still reads the current record after a test has called
    // resetDesktop.
    const platform::Desktop::Record& record() const { return platform::desktop().record; }
};

}  // namespace

TEST_F(CommandsFixture, ThePanelsAreAlternativesAndCloseWithTheirOwnButtons) {
    Models& m = *w;
    // Joins the names of the visible panels, so one comparison also catches both being open: that
    // would give "aboutrecommendations".
    const auto shown = [&] {
        return std::string(m.picSobre.visible() ? "about" : "") + (m.picRecom.visible() ? "recommendations" : "");
    };
    m.mnuAutor.click();
    EXPECT_EQ(shown(), "about");
    EXPECT_TRUE(m.cmdSobre.visible());
    // Opened while the other panel is still up, to check that the switch hides that panel together
    // with its button.
    m.FinRecom.click();
    EXPECT_EQ(shown(), "recommendations");
    EXPECT_FALSE(m.cmdSobre.visible());
    EXPECT_TRUE(m.cmdRecom.visible());
    m.mnuAutor.click();
    EXPECT_EQ(shown(), "about");
    EXPECT_FALSE(m.cmdRecom.visible());
    m.cmdSobre.click();
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(m.cmdSobre.visible());
    m.FinRecom.click();
    m.cmdRecom.click();
    EXPECT_EQ(shown(), "");
    EXPECT_FALSE(m.cmdRecom.visible());
}

TEST_F(CommandsFixture, HoverFramesStayUntilTheMouseReachesTheBackground) {
    Models& m = *w;
    const auto frames = [&] { return std::string(m.lblSubtitol.border() ? "S" : "") + (m.lblFi.border() ? "F" : ""); };
    m.lblSubtitol.onMouseMove(10, 10);
    EXPECT_EQ(frames(), "S");
    m.lblFi.onMouseMove(10, 10);  // clears the subtitle's frame
    EXPECT_EQ(frames(), "F");
    m.lblSubtitol.onMouseMove(10, 10);  // leaves the frame of "Fi " in place
    EXPECT_EQ(frames(), "SF");
    m.onMouseMove(100, 100);
    EXPECT_EQ(frames(), "");
}

TEST_F(CommandsFixture, MinimisingKeepsTheAnimationRunning) {
    // Contrast with starting the simulator, which does stop this timer.
    w->OpcionsMinim.click();
    EXPECT_EQ(w->state(), platform::WindowState::Minimized);
    EXPECT_TRUE(w->tmrRellotge.enabled());
}

TEST_F(CommandsFixture, StartingTheSimulatorRunsItInTheWorkingFolderWithoutWaiting) {
    installStandIn();
    // Opened first so that the check further down can show that a start leaves the panel open.
    w->mnuAutor.click();
    w->ModelP.click();
    // LaunchSimulator returned while the simulator still runs: it did not wait.
    ASSERT_TRUE(waitFor([&] { return linesIn(work.filePath("starts")) == 1; }));
    EXPECT_FALSE(QFile::exists(work.filePath("finished")));
    QFile folder(work.filePath("folder"));
    ASSERT_TRUE(folder.open(QIODevice::ReadOnly));
    // Both sides are made canonical because the temporary folder may be reached through a symbolic
    // link, and the shell may print the resolved path.
    EXPECT_EQ(QDir(QString::fromLocal8Bit(folder.readAll().trimmed())).canonicalPath(),
              QDir(work.path()).canonicalPath());
    // The file was there for the simulator to read.
    ASSERT_TRUE(waitFor([&] { return QFile(work.filePath("calibration-seen")).size() == 12; }));
    QFile seen(work.filePath("calibration-seen"));
    seen.open(QIODevice::ReadOnly);
    // The 0.07 and 120 written in SetUp, each with a leading space and CRLF: 6 + 6 = 12 bytes, the
    // size awaited above.
    EXPECT_EQ(seen.readAll(), QByteArray(" .07\r\n 120\r\n"));

    EXPECT_TRUE(record().messages.empty());
    EXPECT_EQ(record().pointer, platform::Pointer::Default);
    EXPECT_FALSE(w->tmrRellotge.enabled());  // frozen
    EXPECT_TRUE(w->picSobre.visible());
    // Moving over the window's background does not restart the animation; moving over the box
    // does.
    w->onMouseMove(10, 10);
    EXPECT_FALSE(w->tmrRellotge.enabled());
    w->Caja.onMouseMove(platform::MouseButton::None, 100, 100);
    EXPECT_TRUE(w->tmrRellotge.enabled());

    // A second start starts the program again.
    w->lblSubtitol.click();
    ASSERT_TRUE(waitFor([&] { return linesIn(work.filePath("starts")) == 2; }));
    QFile(work.filePath("go")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(waitFor([&] { return linesIn(work.filePath("finished")) == 2; }));
}

TEST_F(CommandsFixture, AFailedStartShowsThePlatformsErrorAndLeavesTheLauncherAsItWas) {
    // No simulator in the working folder.
    std::string expected;
    // Makes the same failing start directly to obtain the system's own wording, so the test does
    // not depend on that text.
    ASSERT_FALSE(platform::startProgram(lumaret::kSimulatorPath, &expected));
    ASSERT_FALSE(expected.empty());
    w->FinRecom.click();
    w->lblSubtitol.click();
    ASSERT_EQ(record().messages.size(), 1u);
    EXPECT_EQ(record().messages[0], expected + "\n" + lumaret::StartFailureText(lumaret::kSimulatorPath, expected));
    EXPECT_EQ(record().pointer, platform::Pointer::Default);
    EXPECT_FALSE(record().quitRequested);
    EXPECT_TRUE(w->visible());
    EXPECT_TRUE(w->picRecom.visible());
    EXPECT_TRUE(calibrationFileExists());
    EXPECT_FALSE(w->tmrRellotge.enabled());  // frozen until the mouse moves over the box
}

TEST_F(CommandsFixture, LeavingDeletesTheCalibrationFileEvenWhenItIsAlreadyGone) {
    const struct {
        const char* how;
        bool fileThere;
    } cases[] = {{"Sortir", true}, {"Fi ", true}, {"Sortir", false}, {"Fi ", false}};
    for (const auto& c : cases) {
        // Clears the quit request of the previous case, so each click has to set it again.
        platform::resetDesktop();
        if (c.fileThere) {
            ASSERT_TRUE(lumaret::WriteCalibrationFile(calibrationPath, 0.07f, 120));
        } else {
            // Makes the starting state explicit, whatever the case before left behind. The click
            // then has to cope with a file that is not there, without showing a message.
            lumaret::DeleteCalibrationFile(calibrationPath);
        }
        if (std::string(c.how) == "Sortir")
            w->OpcionsSortir.click();
        else
            w->lblFi.click();
        EXPECT_FALSE(calibrationFileExists()) << c.how;
        EXPECT_TRUE(record().quitRequested) << c.how;
        EXPECT_TRUE(record().messages.empty()) << c.how;
    }
}

TEST_F(CommandsFixture, LeavingDoesNotDisturbARunningSimulator) {
    installStandIn();
    w->ModelP.click();
    ASSERT_TRUE(waitFor([&] { return linesIn(work.filePath("starts")) == 1; }));
    w->OpcionsSortir.click();
    EXPECT_FALSE(calibrationFileExists());
    QFile(work.filePath("go")).open(QIODevice::WriteOnly);
    EXPECT_TRUE(waitFor([&] { return linesIn(work.filePath("finished")) == 1; }));
}

namespace {

void sendMouse(QWidget* target, QEvent::Type type, QPoint at, Qt::MouseButton button) {
    // Qt expects the buttons held after the event: the pressed one for a press, none for a release
    // or a plain move.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonPress ? Qt::MouseButtons(button) : Qt::NoButton;
    QMouseEvent e(type, QPointF(at), QPointF(target->mapToGlobal(at)), button, buttons, Qt::NoModifier);
    // Delivered straight to the widget and handled before the call returns, so the effects can be
    // checked on the next line.
    QApplication::sendEvent(target, &e);
}

void clickOn(QWidget* target) {
    const QPoint middle = target->rect().center();
    sendMouse(target, QEvent::MouseButtonPress, middle, Qt::LeftButton);
    sendMouse(target, QEvent::MouseButtonRelease, middle, Qt::LeftButton);
}

void moveOver(QWidget* target, QPoint at) { sendMouse(target, QEvent::MouseMove, at, Qt::NoButton); }

}  // namespace

TEST_F(CommandsFixture, TheShownWindowAnswersTheMouseAndTheMenu) {
    // A window of its own, bound before it is shown, as the launcher does.
    w = std::make_unique<Models>(module, calibrationPath, lumaret::kSimulatorPath);
    // A local, so it is destroyed at the end of the test, before the fixture's window that it is
    // bound to.
    platform::qt::Binding binding;
    platform::qt::WindowWidget& shown = binding.bind(*w);
    w->showWindow();
    Models& m = *w;
    ASSERT_TRUE(shown.isVisible());

    moveOver(shown.widgetFor(m.lblFi), QPoint(3, 3));
    EXPECT_TRUE(m.lblFi.border());
    moveOver(shown.widgetFor(m.lblTitol), QPoint(3, 3));  // the title label changes nothing
    EXPECT_TRUE(m.lblFi.border());
    moveOver(shown.centralWidget(), QPoint(2, 2));  // the bare background
    EXPECT_FALSE(m.lblFi.border());

    // Stopped by hand, so that only the move over the box can account for it running again.
    m.tmrRellotge.setEnabled(false);
    moveOver(shown.widgetFor(m.Caja), QPoint(5, 5));
    EXPECT_TRUE(m.tmrRellotge.enabled());

    shown.actionFor(m.mnuAutor)->trigger();
    EXPECT_TRUE(shown.widgetFor(m.picSobre)->isVisible());
    clickOn(shown.widgetFor(m.cmdSobre));
    EXPECT_FALSE(shown.widgetFor(m.picSobre)->isVisible());

    clickOn(shown.widgetFor(m.lblSubtitol));  // no simulator here: the error is shown
    EXPECT_EQ(record().messages.size(), 1u);
    shown.actionFor(m.ModelP)->trigger();
    // The record is not reset between the two attempts, so the count goes from 1 to 2.
    EXPECT_EQ(record().messages.size(), 2u);
    EXPECT_EQ(shown.actionFor(m.ModelP)->text(), QString("Mètodes de separació"));

    clickOn(shown.widgetFor(m.lblFi));
    EXPECT_TRUE(record().quitRequested);
    EXPECT_FALSE(calibrationFileExists());
}

// The second line of a failed start names the simulator by its full path and
// says why it did not start and what the teacher can do.
TEST_F(CommandsFixture, AFailedStartSaysWhyTheSimulatorDidNotStart) {
    const std::string simulator = QDir(work.path()).filePath("Arxius_models/Vesmora").toStdString();
    const struct {
        const char* what;
        std::function<void()> make;
        std::string second;
    } cases[] = {
        {"missing", [] {},
         "No s'ha pogut iniciar el simulador «" + simulator +
             "»: no existeix. Cal que el professorat torni a instal·lar el programa."},
        {"not executable",
         [&] {
             // A newly created file has no execute permission, which is all this case needs. It is
             // closed when the function ends, before the click.
             QFile f(QString::fromStdString(simulator));
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write("#!/bin/sh\n");
         },
         "No s'ha pogut iniciar el simulador «" + simulator +
             "»: no té permís d'execució. Cal que el professorat li doni aquest permís o torni a instal·lar el "
             "programa."},
        {"a folder", [&] { ASSERT_TRUE(QDir().mkpath(QString::fromStdString(simulator))); },
         "No s'ha pogut iniciar el simulador «" + simulator +
             "»: hi ha una carpeta en el seu lloc. Cal que el professorat torni a instal·lar el programa."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(work.path()).mkpath("Arxius_models");
        // The case before may have left a file or a folder at this path. This removes the one and
        // the next line the other, so each case builds its state from nothing.
        QFile::remove(QString::fromStdString(simulator));
        QDir(QString::fromStdString(simulator)).removeRecursively();
        c.make();
        platform::resetDesktop();
        w->lblSubtitol.click();
        ASSERT_EQ(record().messages.size(), 1u);
        const std::string& m = record().messages[0];
        ASSERT_NE(m.find('\n'), std::string::npos) << m;
        // The first line is the system's own text and may vary, so only what follows the first
        // newline is compared.
        EXPECT_EQ(m.substr(m.find('\n') + 1), c.second);
    }
}
