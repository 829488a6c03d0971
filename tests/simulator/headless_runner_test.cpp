// SPDX-License-Identifier: GPL-3.0-or-later
// The headless runner's own behaviour, run as a real process: its scripted
// clock, the checks of its options and commands, its temporary file and its
// memory over many commands.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "headless_support.h"

using namespace testing_support;

namespace {

QJsonObject lastDump(const QByteArray& out) {
    const qsizetype at = out.lastIndexOf("\n{\n");
    return QJsonDocument::fromJson(at < 0 ? out : out.mid(at + 1)).object();
}

const QByteArray kStirred = "menu Sal comuna\nmenu Afegir sòlid\ntick-until-released\nmenu Agitar la mescla\ntick 3\n";

}  // namespace

// On the scripted clock the five seconds of agitation pass only when the
// script says so: 4.999 s later the mixture is still stirred, 5.001 s later
// the next tick ends it.
TEST(HeadlessClock, AgitationEndsWhenTheScriptedClockHasMovedFiveSeconds) {
    const HeadlessRun r = runHeadless(kStirred + "clock +4999\ntick\ndump\nclock +2\ntick\ndump\n", {"--fake-clock"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const qsizetype second = r.out.lastIndexOf("\n{\n");
    ASSERT_GT(second, 0);
    EXPECT_EQ(QJsonDocument::fromJson(r.out.left(second + 1)).object()["MixState"].toInt(), 1);
    EXPECT_EQ(lastDump(r.out)["MixState"].toInt(), 2);
}

TEST(HeadlessClock, TwoRunsWithAgitationGiveTheSameDump) {
    const QByteArray script = kStirred + "clock +5001\ntick 40\ndump\n";
    const HeadlessRun a = runHeadless(script, {"--fake-clock", "--seed", "3"});
    const HeadlessRun b = runHeadless(script, {"--fake-clock", "--seed", "3"});
    ASSERT_EQ(a.exitCode, 0) << a.err.toStdString();
    EXPECT_EQ(lastDump(a.out)["MixState"].toInt(), 0);
    EXPECT_EQ(a.out, b.out);
}

TEST(HeadlessClock, ClockCommandNeedsTheOptionAndAPlusStep) {
    struct Case {
        QByteArray script;
        QStringList args;
    } cases[] = {{"clock +10\n", {}},
                 {"clock 10\n", {"--fake-clock"}},
                 {"clock +\n", {"--fake-clock"}},
                 {"clock +-5\n", {"--fake-clock"}},
                 {"clock +1x\n", {"--fake-clock"}}};
    for (const Case& c : cases) {
        const HeadlessRun r = runHeadless(c.script, c.args);
        EXPECT_EQ(r.exitCode, 2) << c.script.toStdString();
        EXPECT_TRUE(r.err.contains("line 1: ")) << r.err.toStdString();
    }
}

// Bad options and bad arguments of commands stop the runner with a message and
// status 2 before anything runs.
TEST(HeadlessArguments, BadOnesAreRejectedWithAMessageAndStatusTwo) {
    struct Case {
        QStringList args;
        QByteArray script, message;
    } cases[] = {
        {{"--seed", "abc"}, "", "bad seed"},
        {{"--seed", "-1"}, "", "bad seed"},
        {{"--seed", "4294967296"}, "", "bad seed"},
        {{"--seed"}, "", "--seed needs a value"},
        {{"--screen", "100000x100000"}, "", "bad screen"},
        {{"--screen", "1024x"}, "", "bad screen"},
        {{"--screen", "10x10"}, "", "bad screen"},
        {{"--screen", "1024x768x2"}, "", "bad screen"},
        {{"--calibration", ""}, "", "--calibration needs a path"},
        {{"--frobnicate"}, "", "unknown option"},
        {{}, "press\n", "line 1: press needs a name"},
        {{}, "menu\n", "line 1: menu needs a name"},
        {{}, "scroll VScrollTemp 1e3\n", "line 1: bad value \"1e3\""},
        {{}, "scroll VScrollTemp 30.5\n", "line 1: bad value"},
        {{}, "scroll VScrollTemp 99999\n", "line 1: bad value"},
        {{}, "scroll VScrollTemp 19\n", "(an integer from 20 to 70)"},
        {{}, "scroll VScrollTemp\n", "line 1: scroll needs a name and a value"},
        {{}, "tick 5x\n", "line 1: bad tick count"},
        {{}, "tick -3\n", "line 1: bad tick count"},
        {{}, "tick 99999999999999999999\n", "line 1: bad tick count"},
        {{}, "seed 1.5\n", "line 1: bad seed"},
        {{}, "click 10\n", "line 1: click needs X and Y"},
        {{}, "click nan 10\n", "line 1: click needs X and Y"},
        {{}, "click 10 10 10\n", "line 1: click needs X and Y"},
    };
    for (const Case& c : cases) {
        const HeadlessRun r = runHeadless(c.script + "echo ran\n", c.args);
        const std::string what = c.args.join(' ').toStdString() + " / " + c.script.toStdString();
        EXPECT_EQ(r.exitCode, 2) << what;
        EXPECT_TRUE(r.err.contains(c.message)) << what << ": " << r.err.toStdString();
        EXPECT_FALSE(r.out.contains("ran")) << what;
    }
}

// A script reaches only what the pupil reaches: a hidden or disabled scroll
// bar, or a button inside the hidden chronometer box, does nothing.
TEST(HeadlessControls, HiddenAndDisabledOnesDoNothing) {
    struct Case {
        QByteArray script, note;
        int temperature;
    } cases[] = {
        // The temperature bar is hidden until "Temperatura" is chosen.
        {"scroll VScrollTemp 60\n", "scroll bar \"VScrollTemp\" is disabled or hidden", 20},
        // After "Afegir sòlid" it is shown but disabled.
        {"menu Sulfat cúpric\nmenu Temperatura\nmenu Afegir sòlid\nscroll VScrollTemp 70\n",
         "scroll bar \"VScrollTemp\" is disabled or hidden", 20},
        {"press cmdIniciCrono\n", "button \"cmdIniciCrono\" is disabled or hidden", 20},
        // The same bar once shown and enabled does move.
        {"menu Sulfat cúpric\nmenu Temperatura\nscroll VScrollTemp 70\n", "", 70},
    };
    for (const Case& c : cases) {
        const HeadlessRun r = runHeadless(c.script + "dump\n");
        ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
        const QJsonObject s = lastDump(r.out);
        EXPECT_EQ(s["Temperature"].toInt(), c.temperature) << c.script.toStdString();
        if (c.note.isEmpty()) {
            EXPECT_FALSE(r.err.contains("nothing happens")) << r.err.toStdString();
        } else {
            EXPECT_TRUE(r.err.contains(c.note)) << r.err.toStdString();
        }
    }
}

// The screen configuration goes to a new private file: a link laid in the
// temporary folder under the name the runner used to take is not followed.
TEST(HeadlessTemporaryFile, ALinkInTheTemporaryFolderIsNotFollowed) {
    QTemporaryDir tmp;
    ASSERT_TRUE(tmp.isValid());
    const QString target = tmp.filePath("precious.txt");
    {
        QFile f(target);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("precious\n");
    }
    // The shell lays the link under its own process id and then becomes the runner.
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", tmp.path());
    p.setProcessEnvironment(env);
    p.start("/bin/sh", {"-c", "ln -s \"$1\" \"$TMPDIR/vesmora-headless-$$.json\" && exec \"$2\"", "sh", target,
                        BRIVANTO_BUILD_DIR "/vesmora-headless"});
    ASSERT_TRUE(p.waitForStarted(10000));
    p.write("echo ran\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_EQ(p.readAllStandardOutput(), QByteArray("ran\n"));
    QFile f(target);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("precious\n"));
    // Nothing of the runner's is left behind but the link.
    EXPECT_EQ(QDir(tmp.path()).entryList(QDir::Files | QDir::System | QDir::NoDotAndDotDot).size(), 2);
}

namespace {

// The resident memory of a running process in kB, from the system's view of it.
long residentKb(qint64 pid) {
    QFile status(QString("/proc/%1/status").arg(pid));
    if (!status.open(QIODevice::ReadOnly)) return -1;
    for (QByteArray line = status.readLine(); !line.isEmpty(); line = status.readLine())
        if (line.startsWith("VmRSS:")) return line.mid(6).trimmed().split(' ').first().toLong();
    return -1;
}

// Sends `commands` and then an echo, and waits until the echo comes back: the
// runner has carried out everything before it and waits for input.
bool sendAndWait(QProcess& p, const QByteArray& commands, int mark) {
    const QByteArray echo = "mark " + QByteArray::number(mark);
    p.write(commands + "echo " + echo + "\n");
    QByteArray seen;
    while (!seen.contains(echo + "\n")) {
        if (!p.waitForReadyRead(120000)) return false;
        seen += p.readAllStandardOutput();
    }
    return true;
}

}  // namespace

// What the binding posts while the scene changes is delivered after every
// command: a hundred evaporations, each with a reset, leave the memory where
// it was (it grew by about 6 MB when nothing was delivered).
// g++ says it builds with the address sanitizer by a macro, clang++ by a feature.
#if defined(__SANITIZE_ADDRESS__)
#define BRIVANTO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define BRIVANTO_ADDRESS_SANITIZER 1
#endif
#endif
TEST(HeadlessMemory, StaysFlatOverAHundredEvaporations) {
#if defined(BRIVANTO_ADDRESS_SANITIZER)
    GTEST_SKIP() << "the address sanitizer keeps freed memory in quarantine";
#endif
    const QByteArray cycle =
        "menu Sal comuna\nmenu Afegir sòlid\ntick-until-released\nmenu Evaporacio\ntick 400\n"
        "menu Tornar a situació inicial\n";
    QProcess p;
    p.start(BRIVANTO_BUILD_DIR "/vesmora-headless", {});
    ASSERT_TRUE(p.waitForStarted(10000));
    ASSERT_TRUE(sendAndWait(p, cycle.repeated(10), 1));
    const long before = residentKb(p.processId());
    ASSERT_GT(before, 0);
    ASSERT_TRUE(sendAndWait(p, cycle.repeated(100), 2));
    const long after = residentKb(p.processId());
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0);
    EXPECT_LT(after - before, 1024) << before << " kB before, " << after << " kB after";
}
