// SPDX-License-Identifier: GPL-3.0-or-later
// Both programs on a real X server with a window manager (Xvfb and openbox)
// under a storm of random input: keys, mnemonics, clicks, drags, the wheel,
// resizes and window states (tests/support/storm_probe.cpp). Each lives and
// keeps answering to the end. BRIVANTO_STORM_ACTIONS (2000 by default) sets the
// number of actions, BRIVANTO_STORM_SEED the seed (1 by default), so that a
// commit gets the same storm on every machine; a failure prints both.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/window_manager_run.h"

namespace {

long stormActions() {
    bool ok = false;
    const int n = qEnvironmentVariableIntValue("BRIVANTO_STORM_ACTIONS", &ok);
    return ok && n > 0 ? n : 2000;
}

quint32 stormSeed() {
    bool ok = false;
    const int s = qEnvironmentVariableIntValue("BRIVANTO_STORM_SEED", &ok);
    return ok ? static_cast<quint32>(s) : 1;
}

// The last lines of the probe's log of actions, for the failure message.
std::string lastLines(const QByteArray& log, int n) {
    const QList<QByteArray> lines = log.split('\n');
    return lines.mid(std::max<qsizetype>(0, lines.size() - n)).join('\n').toStdString();
}

}  // namespace

class InputStorm : public ::testing::TestWithParam<const char*> {};

TEST_P(InputStorm, TheProgramLivesAndAnswersToTheEnd) {
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    ASSERT_FALSE(xvfbRun.isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable("openbox").isEmpty());
    const quint32 seed = stormSeed();
    const long actions = stormActions();
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    QDir(home.path()).mkpath("runtime");
    QFile::setPermissions(home.filePath("runtime"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    // A home of its own: the report commands write their documents there.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", home.path());
    env.insert("XDG_RUNTIME_DIR", home.filePath("runtime"));
    env.insert("BRIVANTO_STORM_CALIBRATION", home.filePath("runtime/Optim_boles.txt"));
    ASSERT_TRUE(testing_support::ignoreDesktopBusLeaks(env, home));
    QProcess p;
    p.setProcessEnvironment(env);
    const char* script = testing_support::kAfterWindowManager;
    const QString first = qEnvironmentVariable("BRIVANTO_XVFB_SERVER_NUM", "99");
    p.start(xvfbRun, {"-a", "-n", first, "-s", "-screen 0 1366x768x24 -nolisten tcp", "sh", "-c", script,
                      QStringLiteral(STORM_PROBE), GetParam(), QString::number(actions), QString::number(seed)});
    // Only a guard against a hang: the probe's own watchdog ends a program
    // that stops answering for 15 s.
    ASSERT_TRUE(p.waitForFinished(30 * 60 * 1000)) << "seed " << seed;
    const QByteArray log = p.readAllStandardError();
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0) << "seed " << seed << ", " << actions << " actions, the last ones:\n"
                               << lastLines(log, 40);
    EXPECT_TRUE(p.readAllStandardOutput().contains("\"actions\"")) << "seed " << seed;
}

INSTANTIATE_TEST_SUITE_P(BothPrograms, InputStorm, ::testing::Values("vesmora", "lumaret"));
