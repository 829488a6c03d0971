// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's headless runner, run as a real process on the offscreen
// platform: the windows' layout for each screen class, the calibration timed
// by the scripted clock and the file it writes, the start of the simulator
// and leaving as the runner records them, and the checks of its arguments.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <functional>

#include "support/script_process.h"

namespace {

using LauncherRun = testing_support::HeadlessRun;

// Feeds `commands` to the launcher's runner, in `folder` when one is given.
LauncherRun runLauncher(const QByteArray& commands, const QStringList& args = {}, const QString& folder = {}) {
    return testing_support::runScript(QStringLiteral(LUMARET_HEADLESS), commands, args, folder);
}

QJsonObject lastDump(const QByteArray& out) {
    const qsizetype at = out.lastIndexOf("\n{\n");
    return QJsonDocument::fromJson(at < 0 ? out : out.mid(at + 1)).object();
}

QByteArray fileFor(int count) { return QByteArray(" .07\r\n ") + QByteArray::number(count) + "\r\n"; }

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// The start-up tick, then the calibration: its first tick starts the first
// measurement, and each measurement is ten more ticks, the scripted clock
// moving `msPerTick(count)` before each of them. The script runs on for
// every count up to the final one; the ticks after the end go to the title window.
QByteArray calibrationScript(const std::function<int(int count)>& msPerTick) {
    QByteArray s = "tick\ntick\n";
    for (int count = 50; count <= 170; count += 10)
        s += ("clock +" + QByteArray::number(msPerTick(count)) + "\ntick\n").repeated(10);
    return s;
}

// The quickest way to the title window: the first measurement is too slow.
const QByteArray kToTitle = calibrationScript([](int) { return 80; });

QJsonObject control(const QJsonObject& dump, const char* window, const char* name) {
    return dump["windows"][window]["controls"][name].toObject();
}

}  // namespace

// The title window's layout is given in twips for the middle class; every
// length and font size is multiplied by the screen class's factor. The
// classes are decided by the width of a maximised window: below 14000 twips
// (933 pixels) small, above 16000 (1066 pixels) large.
TEST(LauncherRunnerLayout, TheTitleWindowFollowsTheScreenClass) {
    const struct {
        const char* screen;
        double scale;
        bool rescale;
        double boxLeft, boxTop, box, diameter;
    } screens[] = {
        {"800x600", 0.78125, true, 8750, 312.5, 2656.25, 312.5},
        {"933x700", 0.78125, true, 8750, 312.5, 2656.25, 312.5},
        {"934x700", 1, false, 11200, 400, 3400, 400},
        {"1024x768", 1, false, 11200, 400, 3400, 400},
        {"1066x800", 1, false, 11200, 400, 3400, 400},
        {"1067x800", 1.125, true, 12600, 450, 3825, 450},
        {"1280x1024", 1.125, true, 12600, 450, 3825, 450},
    };
    // Left, top, width and height (0 for a label sized to its text) and font size at factor 1.
    const struct {
        const char* name;
        double left, top, width, height, font;
    } layout[] = {
        {"lblTitol(0)", 5000, 5200, 0, 0, 18},  {"lblSubtitol", 2000, 2000, 0, 0, 24},
        {"lblFi", 2000, 8400, 0, 0, 21.75},     {"shpBarra1", 1600, 2000, 80, 2000, 0},
        {"shpBarra2", 4600, 4500, 80, 2000, 0}, {"shpBarra3", 1600, 7000, 80, 2000, 0},
        {"picSobre", 5550, 0, 6015, 9015, 0},   {"cmdSobre", 10300, 8520, 1095, 375, 9.75},
        {"picRecom", 3550, 0, 4455, 9200, 0},   {"cmdRecom", 6850, 8735, 1095, 375, 9.75},
    };
    for (const auto& s : screens) {
        const LauncherRun r = runLauncher(kToTitle + "dump\n", {"--fake-clock", "--screen", s.screen});
        ASSERT_EQ(r.exitCode, 0) << s.screen << ": " << r.err.toStdString();
        const QJsonObject d = lastDump(r.out);
        ASSERT_EQ(d["front"].toString(), "Models") << s.screen;
        EXPECT_EQ(d["ScreenScale"].toDouble(), s.scale) << s.screen;
        EXPECT_EQ(d["ScreenRescale"].toBool(), s.rescale) << s.screen;
        EXPECT_EQ(d["windows"]["Models"]["state"].toString(), "maximized") << s.screen;

        const QJsonObject box = control(d, "Models", "Caja");
        EXPECT_EQ(box["left"].toDouble(), s.boxLeft) << s.screen;
        EXPECT_EQ(box["top"].toDouble(), s.boxTop) << s.screen;
        EXPECT_EQ(box["width"].toDouble(), s.box) << s.screen;
        EXPECT_EQ(box["height"].toDouble(), s.box) << s.screen;
        EXPECT_EQ(d["title"]["Diameter"].toDouble(), s.diameter) << s.screen;
        EXPECT_EQ(d["title"]["WorldX"].toDouble(), 5000 * s.scale) << s.screen;
        // The lower walls are not scaled.
        EXPECT_EQ(d["title"]["LowWallX"].toDouble(), -1000) << s.screen;
        EXPECT_EQ(d["title"]["LowWallY"].toDouble(), -1500) << s.screen;
        EXPECT_EQ(d["title"]["ParticleCount"].toInt(), 100) << s.screen;

        for (const auto& c : layout) {
            const QJsonObject o = control(d, "Models", c.name);
            const std::string what = std::string(s.screen) + " " + c.name;
            EXPECT_EQ(o["left"].toDouble(), c.left * s.scale) << what;
            EXPECT_EQ(o["top"].toDouble(), c.top * s.scale) << what;
            if (c.width > 0) {
                EXPECT_EQ(o["width"].toDouble(), c.width * s.scale) << what;
                EXPECT_EQ(o["height"].toDouble(), c.height * s.scale) << what;
            }
            if (c.font > 0) {
                EXPECT_EQ(o["font"]["size"].toDouble(), c.font * s.scale) << what;
            }
        }
        // The panels and their buttons wait hidden.
        for (const char* hidden : {"picSobre", "cmdSobre", "picRecom", "cmdRecom"})
            EXPECT_FALSE(control(d, "Models", hidden)["visible"].toBool()) << s.screen << " " << hidden;
    }
}

// The calibration window has one layout on every screen, and is hidden, not
// unloaded, once the title window is open; the start-up window is unloaded.
TEST(LauncherRunnerLayout, TheCalibrationWindowIsTheSameOnEveryScreen) {
    for (const char* screen : {"800x600", "1024x768", "1280x1024"}) {
        const LauncherRun r =
            runLauncher("tick\ndump\n" + kToTitle.mid(5) + "dump\n", {"--fake-clock", "--screen", screen});
        ASSERT_EQ(r.exitCode, 0) << screen << ": " << r.err.toStdString();
        const QJsonObject during = QJsonDocument::fromJson(r.out.left(r.out.lastIndexOf("\n{\n") + 1)).object();
        EXPECT_EQ(during["front"].toString(), "Optim_Boles") << screen;
        EXPECT_EQ(during["windows"]["Optim_Boles"]["state"].toString(), "maximized") << screen;
        EXPECT_EQ(during["windows"]["Optim_Boles"]["caption"].toString(), "Brivanto") << screen;
        const QJsonObject box = control(during, "Optim_Boles", "Caja");
        EXPECT_EQ(box["left"].toDouble(), 360) << screen;
        EXPECT_EQ(box["top"].toDouble(), 768) << screen;
        EXPECT_EQ(box["width"].toDouble(), 8000) << screen;
        EXPECT_EQ(box["height"].toDouble(), 8000) << screen;
        const QJsonObject message = control(during, "Optim_Boles", "lblOptim");
        const QJsonObject squares = control(during, "Optim_Boles", "lblPunts");
        EXPECT_EQ(message["left"].toDouble(), 2000) << screen;
        EXPECT_EQ(message["top"].toDouble(), 400) << screen;
        EXPECT_EQ(message["caption"].toString(), QString::fromUtf8("Optimitzant el nombre de partícules  ")) << screen;
        EXPECT_EQ(squares["left"].toDouble(), message["left"].toDouble() + message["width"].toDouble()) << screen;
        EXPECT_EQ(squares["top"].toDouble(), 380) << screen;
        EXPECT_EQ(squares["caption"].toString(), "n") << screen;

        const QJsonObject after = lastDump(r.out);
        EXPECT_EQ(after["front"].toString(), "Models") << screen;
        EXPECT_TRUE(after["windows"]["Optim_Boles"]["loaded"].toBool()) << screen;
        EXPECT_FALSE(after["windows"]["ControlPantalla"]["loaded"].toBool()) << screen;
    }
}

// Each measurement takes the time the scripted clock gives its ten ticks; the
// count written is the first that was too slow, or the final count 170, the
// first that gives the simulator its largest block.
TEST(LauncherRunnerCalibration, TheScriptedClockDecidesTheCountWritten) {
    const struct {
        const char* computer;
        std::function<int(int)> msPerTick;
        int written, squares, measurements;
    } cases[] = {
        {"fast enough for every count", [](int) { return 50; }, 170, 13, 12},
        {"too slow for 50", [](int) { return 80; }, 50, 1, 1},
        {"80 passes and 90 fails", [](int n) { return n <= 80 ? 50 : 80; }, 90, 5, 5},
        {"69 ms a tick", [](int) { return 69; }, 170, 13, 12},
        {"71 ms a tick", [](int) { return 71; }, 50, 1, 1},
    };
    for (const auto& c : cases) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Optim_boles.txt");
        const LauncherRun r =
            runLauncher(calibrationScript(c.msPerTick) + "dump\n", {"--fake-clock", "--calibration", path});
        ASSERT_EQ(r.exitCode, 0) << c.computer << ": " << r.err.toStdString();
        const QJsonObject d = lastDump(r.out);
        const QJsonObject cal = d["calibration"].toObject();
        EXPECT_EQ(bytesOf(path), fileFor(c.written)) << c.computer;
        EXPECT_EQ(cal["file"].toString().toLatin1(), fileFor(c.written)) << c.computer;
        EXPECT_TRUE(cal["fileWritten"].toBool()) << c.computer;
        EXPECT_EQ(cal["ParticleCount"].toInt(), c.written) << c.computer;
        EXPECT_EQ(cal["squares"].toInt(), c.squares) << c.computer;
        EXPECT_EQ(cal["TargetTickTime"].toDouble(), double(0.07f)) << c.computer;
        EXPECT_FALSE(cal["timerEnabled"].toBool()) << c.computer;
        // One tick to start, ten for each measurement; then the title window animates.
        EXPECT_EQ(d["ticks"]["tmrRelloOptim"].toInt(), 1 + 10 * c.measurements) << c.computer;
        EXPECT_EQ(d["front"].toString(), "Models") << c.computer;
        EXPECT_TRUE(d["title"]["timerEnabled"].toBool()) << c.computer;
    }
}

// Without a path the file goes to a new folder of the temporary folder that
// only this user can enter, and nothing is left there at the end.
TEST(LauncherRunnerCalibration, TheDefaultFileLivesInAPrivateFolderRemovedAtTheEnd) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmp.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(LUMARET_HEADLESS), {"--fake-clock"});
    ASSERT_TRUE(p.waitForStarted(10000));
    p.write(kToTitle + "echo calibrated\n");
    QByteArray seen;
    while (!seen.contains("calibrated\n") && p.waitForReadyRead(60000)) seen += p.readAllStandardOutput();
    ASSERT_TRUE(seen.contains("calibrated\n")) << p.readAllStandardError().toStdString();

    const QStringList made =
        QDir(tmp.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    ASSERT_EQ(made.size(), 1) << made.join(' ').toStdString();
    EXPECT_TRUE(made[0].startsWith("lumaret-headless-")) << made[0].toStdString();
    const QString folder = QDir(tmp.path()).filePath(made[0]);
    struct stat st {};
    ASSERT_EQ(lstat(QFile::encodeName(folder).constData(), &st), 0);
    EXPECT_TRUE(S_ISDIR(st.st_mode));
    EXPECT_EQ(st.st_mode & 0777, 0700u);
    EXPECT_EQ(bytesOf(QDir(folder).filePath("Optim_boles.txt")), fileFor(50));

    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_TRUE(QDir(tmp.path()).isEmpty(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot));
}

// A file that cannot be written does not stop the launcher.
TEST(LauncherRunnerCalibration, AFileThatCannotBeWrittenLeavesTheLauncherGoing) {
    const LauncherRun r =
        runLauncher(kToTitle + "dump\n", {"--fake-clock", "--calibration", "/nonexistent/folder/Optim_boles.txt"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject d = lastDump(r.out);
    EXPECT_FALSE(d["calibration"]["fileWritten"].toBool());
    EXPECT_TRUE(d["calibration"]["file"].isNull());
    EXPECT_EQ(d["front"].toString(), "Models");
}

// Starting the simulator is recorded and nothing is started: a stand-in
// simulator in the working folder would leave a mark. A failed start shows
// the system's description; either way the animation freezes.
TEST(LauncherRunnerCommands, StartingTheSimulatorIsRecordedNotDone) {
    QTemporaryDir work;
    QDir(work.path()).mkpath("Arxius_models");
    QFile standIn(work.filePath("Arxius_models/Vesmora"));
    ASSERT_TRUE(standIn.open(QIODevice::WriteOnly));
    standIn.write("#!/bin/sh\ntouch started\n");
    standIn.close();
    standIn.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    const struct {
        QByteArray script;
        QStringList args;
        int starts;
        QStringList messages;
    } cases[] = {
        {"menu ModelP\n", {}, 1, {}},
        {"click lblSubtitol\nhover Caja\nmenu Mètodes de separació\n", {}, 2, {}},
        {"menu ModelP\n",
         {"--start-fails", "No such file or directory"},
         1,
         {"No such file or directory\nNo s'ha pogut iniciar el simulador «" + QDir(work.path()).canonicalPath() +
          "/Arxius_models/Vesmora»: No such file or directory. Cal tornar-ho a provar i, si "
          "torna a fallar, avisar el professorat."}},
    };
    for (const auto& c : cases) {
        const LauncherRun r =
            runLauncher(kToTitle + c.script + "dump\n", QStringList{"--fake-clock"} + c.args, work.path());
        ASSERT_EQ(r.exitCode, 0) << c.script.toStdString() << r.err.toStdString();
        const QJsonObject d = lastDump(r.out);
        const QJsonObject desktop = d["desktop"].toObject();
        QStringList started, messages;
        for (const QJsonValue& v : desktop["programsStarted"].toArray()) started << v.toString();
        for (const QJsonValue& v : desktop["messages"].toArray()) messages << v.toString();
        EXPECT_EQ(started, QStringList(c.starts, "Arxius_models/Vesmora")) << c.script.toStdString();
        EXPECT_EQ(messages, c.messages) << c.script.toStdString();
        EXPECT_EQ(desktop["pointer"].toString(), "default") << c.script.toStdString();
        EXPECT_FALSE(d["title"]["timerEnabled"].toBool()) << c.script.toStdString();
        EXPECT_FALSE(QFile::exists(work.filePath("started"))) << c.script.toStdString();
    }
}

// Leaving deletes the calibration file and ends the runner's script.
TEST(LauncherRunnerCommands, LeavingDeletesTheFileAndEndsTheScript) {
    for (const QByteArray how : {"menu Sortir\n", "click Fi\n", "click lblFi\n", "menu OpcionsSortir\n"}) {
        QTemporaryDir dir;
        const QString path = dir.filePath("Optim_boles.txt");
        const LauncherRun r =
            runLauncher(kToTitle + "echo calibrated\n" + how + "echo after\n", {"--fake-clock", "--calibration", path});
        EXPECT_EQ(r.exitCode, 0) << how.toStdString() << r.err.toStdString();
        EXPECT_TRUE(r.out.contains("calibrated")) << how.toStdString();
        EXPECT_FALSE(r.out.contains("after")) << how.toStdString();
        EXPECT_TRUE(r.err.contains("the rest of the script is skipped")) << how.toStdString();
        EXPECT_FALSE(QFile::exists(path)) << how.toStdString();
    }
}

// A script reaches only what the user reaches: a control of a window not yet
// shown, a hidden button or a timer that has stopped does nothing.
TEST(LauncherRunnerCommands, HiddenAndDisabledOnesDoNothing) {
    const struct {
        QByteArray script, note;
        int starts;
        int recommendations;  // the panel shown (1) or hidden (0), or the title window not open (-1)
    } cases[] = {
        {"menu ModelP\n", "menu item \"ModelP\" is disabled or hidden", 0, -1},
        {"tick\nclick lblSubtitol\n", "label \"lblSubtitol\" is disabled or hidden", 0, -1},
        {"tick Timer1\ntick Timer1\n", "timer \"Timer1\" is disabled; nothing happens", 0, -1},
        {kToTitle + "press Tancar\n", "button \"Tancar\" is disabled or hidden", 0, 0},
        {kToTitle + "menu FinRecom\npress cmdSobre\n", "button \"cmdSobre\" is disabled or hidden", 0, 1},
        {kToTitle + "menu FinRecom\nmenu mnuAutor\nmenu FinRecom\n", "", 0, 1},
        {kToTitle + "menu FinRecom\npress Tancar\n", "", 0, 0},
    };
    for (const auto& c : cases) {
        const LauncherRun r = runLauncher(c.script + "dump\n", {"--fake-clock"});
        ASSERT_EQ(r.exitCode, 0) << c.script.toStdString() << r.err.toStdString();
        const QJsonObject d = lastDump(r.out);
        EXPECT_EQ(d["desktop"]["programsStarted"].toArray().size(), c.starts) << c.script.toStdString();
        const bool open = d["windows"]["Models"]["loaded"].toBool();
        EXPECT_EQ(open ? int(control(d, "Models", "picRecom")["visible"].toBool()) : -1, c.recommendations)
            << c.script.toStdString();
        if (c.note.isEmpty()) {
            EXPECT_FALSE(r.err.contains("nothing happens")) << r.err.toStdString();
        } else {
            EXPECT_TRUE(r.err.contains(c.note)) << c.script.toStdString() << r.err.toStdString();
        }
    }
}

// The same script and seed give the same bytes; another seed other particles.
TEST(LauncherRunnerCommands, TheSameSeedGivesTheSameDump) {
    const QByteArray script = calibrationScript([](int n) { return n <= 70 ? 50 : 80; }) + "tick 20\ndump\n";
    const LauncherRun a = runLauncher(script, {"--fake-clock", "--seed", "3"});
    const LauncherRun b = runLauncher(script, {"--fake-clock", "--seed", "3"});
    const LauncherRun c = runLauncher(script, {"--fake-clock", "--seed", "4"});
    ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
    EXPECT_EQ(a.out, b.out);
    const QJsonObject first = lastDump(a.out), other = lastDump(c.out);
    EXPECT_NE(first["title"]["circles"], other["title"]["circles"]);
    EXPECT_EQ(first["title"]["circles"].toArray().size(), 100);
}

// Bad options and bad arguments of commands stop the runner with a message
// and status 2 before anything after them runs.
TEST(LauncherRunnerArguments, BadOnesAreRejectedWithAMessageAndStatusTwo) {
    const struct {
        QStringList args;
        QByteArray script, message;
    } cases[] = {
        {{"--screen", "639x480"}, "", "bad screen"},
        {{"--screen", "1024x4321"}, "", "bad screen"},
        {{"--screen", "1024"}, "", "bad screen"},
        {{"--screen", "1024x768x2"}, "", "bad screen"},
        {{"--screen"}, "", "--screen needs a value"},
        {{"--seed", "-1"}, "", "bad seed"},
        {{"--seed", "4294967296"}, "", "bad seed"},
        {{"--calibration", ""}, "", "--calibration needs a path"},
        {{"--start-fails", ""}, "", "--start-fails needs a text"},
        {{"--frobnicate"}, "", "unknown option"},
        {{"a.txt", "b.txt"}, "", "more than one script file"},
        {{"/nonexistent/script.txt"}, "", "cannot read"},
        {{}, "frobnicate\n", "line 1: unknown command \"frobnicate\""},
        {{}, "tick 5x\n", "line 1: bad tick count"},
        {{}, "tick -3\n", "line 1: bad tick count"},
        {{}, "tick 1000001\n", "line 1: bad tick count"},
        {{}, "tick Timer1 2 3\n", "line 1: bad tick count"},
        {{}, "tick Timer1 x\n", "line 1: bad tick count"},
        {{}, "tick tmrNobody\n", "line 1: no timer \"tmrNobody\""},
        {{}, "clock +10\n", "line 1: clock needs the option --fake-clock"},
        {{"--fake-clock"}, "clock 10\n", "line 1: bad clock step"},
        {{"--fake-clock"}, "clock +-5\n", "line 1: bad clock step"},
        {{}, "press\n", "line 1: press needs a name"},
        {{}, "press lblFi\n", "line 1: no button \"lblFi\""},
        {{}, "click cmdSobre\n", "line 1: no label \"cmdSobre\""},
        {{}, "menu Sortirr\n", "line 1: no menu item \"Sortirr\""},
        {{}, "hover Nobody\n", "line 1: no label, picture box or window"},
        {{}, "seed 1.5\n", "line 1: bad seed"},
        {{}, "png Models\n", "line 1: png needs a window and a file name"},
        {{}, "png Nobody x.png\n", "line 1: no window \"Nobody\""},
        {{}, "dump /nonexistent/dump.json\n", "line 1: cannot write"},
    };
    for (const auto& c : cases) {
        const LauncherRun r = runLauncher(c.script + "echo ran\n", c.args);
        const std::string what = c.args.join(' ').toStdString() + " / " + c.script.toStdString();
        EXPECT_EQ(r.exitCode, 2) << what;
        EXPECT_TRUE(r.err.contains(c.message)) << what << ": " << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("ran")) << what;
    }
}
