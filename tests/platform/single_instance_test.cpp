// SPDX-License-Identifier: GPL-3.0-or-later
// The single-instance check with real processes: a second start finds the
// first one's window, restores it from the taskbar, raises it, and ends.
#include <gtest/gtest.h>

#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

#include "platform/system/Identity.h"

namespace {

QProcessEnvironment environmentIn(const QTemporaryDir& runtime) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QT_QPA_PLATFORM", "offscreen");
    env.insert("XDG_RUNTIME_DIR", runtime.path());
    return env;
}

void startProbe(QProcess& p, const QTemporaryDir& runtime, const QStringList& args) {
    p.setProcessEnvironment(environmentIn(runtime));
    p.start(INSTANCE_PROBE, args);
    ASSERT_TRUE(p.waitForStarted(10000));
}

}  // namespace

TEST(SingleInstance, SecondStartRestoresAndRaisesTheFirstThenEnds) {
    QTemporaryDir runtime;
    QProcess first, second;
    startProbe(first, runtime, {"first", "ProbeClass"});
    ASSERT_TRUE(first.waitForReadyRead(15000));
    ASSERT_EQ(first.readLine().trimmed(), QByteArray("first ready"));

    startProbe(second, runtime, {"second", "ProbeClass"});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(second.readAllStandardOutput().trimmed(), QByteArray("second found=1 iconic=1 raised=1"));

    ASSERT_TRUE(first.waitForFinished(15000));
    EXPECT_EQ(first.exitCode(), 0);
    EXPECT_EQ(first.readAllStandardOutput().trimmed(), QByteArray("first raised restored"));
}

TEST(SingleInstance, ALaterStartWithoutAWindowToFindStillEnds) {
    QTemporaryDir runtime;
    QProcess finder;
    startProbe(finder, runtime, {"find", "NobodyServesThis"});
    ASSERT_TRUE(finder.waitForFinished(15000));
    EXPECT_EQ(finder.readAllStandardOutput().trimmed(), QByteArray("0"));
}

TEST(SingleInstance, TheSimulatorRefusesASecondCopy) {
    QTemporaryDir runtime;
    QProcess first, second, finder;
    first.setProcessEnvironment(environmentIn(runtime));
    first.start(BRIVANTO_BUILD_DIR "/Vesmora", {});
    ASSERT_TRUE(first.waitForStarted(10000));
    // Wait until the first copy's main window can be found.
    QByteArray handle = "0";
    for (int attempt = 0; attempt < 100 && handle == "0"; ++attempt) {
        QProcess f;
        startProbe(f, runtime, {"find", "Vesmora"});
        f.waitForFinished(10000);
        handle = f.readAllStandardOutput().trimmed();
        if (handle == "0") QThread::msleep(100);
    }
    ASSERT_NE(handle, QByteArray("0"));

    second.setProcessEnvironment(environmentIn(runtime));
    second.start(BRIVANTO_BUILD_DIR "/Vesmora", {});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
}

// A second launcher brings the running one's window to the front and ends,
// without a title window or a calibration of its own.
TEST(SingleInstance, TheLauncherRefusesASecondCopy) {
    QTemporaryDir runtime;
    QProcess first, second;
    first.setProcessEnvironment(environmentIn(runtime));
    first.start(BRIVANTO_BUILD_DIR "/Lumaret", {});
    ASSERT_TRUE(first.waitForStarted(10000));
    QByteArray handle = "0";
    for (int attempt = 0; attempt < 100 && handle == "0"; ++attempt) {
        QProcess f;
        startProbe(f, runtime, {"find", "Lumaret", "Brivanto"});
        f.waitForFinished(10000);
        handle = f.readAllStandardOutput().trimmed();
        if (handle == "0") QThread::msleep(100);
    }
    ASSERT_NE(handle, QByteArray("0"));

    second.setProcessEnvironment(environmentIn(runtime));
    second.start(BRIVANTO_BUILD_DIR "/Lumaret", {});
    ASSERT_TRUE(second.waitForFinished(15000));
    EXPECT_EQ(second.exitCode(), 0);
    EXPECT_EQ(first.state(), QProcess::Running);

    first.kill();
    first.waitForFinished(5000);
}

namespace {

// Starts the probe as a first copy and tells whether it came up; its
// standard error is kept in `err`.
bool startsAsFirst(const QProcessEnvironment& env, QByteArray& err) {
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(INSTANCE_PROBE, {"first", "ProbeClass"});
    if (!first.waitForStarted(10000)) return false;
    const bool ready = first.waitForReadyRead(15000) && first.readLine().trimmed() == "first ready";
    first.kill();
    first.waitForFinished(5000);
    err = first.readAllStandardError();
    return ready;
}

void writeFile(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

}  // namespace

// A lock file that no live copy holds does not stop a start: the start takes
// it over, or runs without it when it cannot, and says so on standard error.
TEST(SingleInstance, ALockWithoutALiveCopyDoesNotStopAStart) {
    const struct {
        const char* name;
        QByteArray bytes;  // the lock file's content; null: a folder in its place
        const char* message;
    } cases[] = {
        {"empty", "", "is taken over"},
        {"garbage", "\x01\xff garbage\nmore garbage\n", "is taken over"},
        {"another computer", "4242\nProbe\nsome-other-computer\n", "is taken over"},
        {"a folder", QByteArray(), "running without it"},
    };
    for (const auto& c : cases) {
        QTemporaryDir runtime;
        const QString lock =
            QDir(runtime.path()).filePath(QString(platform::identity::kId) + ".ProbeClass.instance.lock");
        if (c.bytes.isNull()) {
            ASSERT_TRUE(QDir().mkdir(lock));
        } else {
            writeFile(lock, c.bytes);
        }
        QByteArray err;
        EXPECT_TRUE(startsAsFirst(environmentIn(runtime), err)) << c.name;
        EXPECT_TRUE(err.contains(c.message)) << c.name << ": " << err.toStdString();
        EXPECT_TRUE(err.contains("single-instance lock")) << c.name;
    }
}

// With no folder that can be written the program runs without the guard. The
// probe runs as an unprivileged user (the superuser can write anywhere): its
// runtime, cache, home and temporary folders all lie in a read-only folder.
TEST(SingleInstance, NoWritableFolderRunsWithoutTheGuard) {
    QTemporaryDir base;
    ASSERT_TRUE(QFile::setPermissions(base.path(), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                       QFileDevice::ExeOwner | QFileDevice::ReadOther |
                                                       QFileDevice::ExeOther));
    const QString readOnly = base.filePath("read-only");
    ASSERT_TRUE(QDir().mkdir(readOnly));
    ASSERT_TRUE(QFile::setPermissions(
        readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner | QFileDevice::ReadOther | QFileDevice::ExeOther));
    QProcessEnvironment env = environmentIn(base);
    env.insert("XDG_RUNTIME_DIR", readOnly + "/runtime");
    env.insert("XDG_CACHE_HOME", readOnly + "/cache");
    env.insert("HOME", readOnly);
    env.insert("TMPDIR", readOnly);
    QString program = INSTANCE_PROBE;
    QStringList args{"first", "ProbeClass"};
    if (geteuid() == 0) {
        args = QStringList{"--reuid=65534", "--regid=65534", "--clear-groups", program} + args;
        program = "setpriv";
    }
    QProcess first;
    first.setProcessEnvironment(env);
    first.start(program, args);
    ASSERT_TRUE(first.waitForStarted(10000));
    const bool ready = first.waitForReadyRead(15000) && first.readLine().trimmed() == "first ready";
    first.kill();
    first.waitForFinished(5000);
    const QByteArray err = first.readAllStandardError();
    if (!ready && err.startsWith("setpriv:")) GTEST_SKIP() << "the unprivileged user cannot run the probe here";
    EXPECT_TRUE(ready) << err.toStdString();
    EXPECT_TRUE(err.contains("running without it")) << err.toStdString();
}

// The simulator itself starts over a garbage lock, and a later start then
// finds it as usual.
TEST(SingleInstance, TheSimulatorStartsOverAGarbageLock) {
    QTemporaryDir runtime;
    writeFile(QDir(runtime.path()).filePath(QString(platform::identity::kId) + ".Vesmora.instance.lock"), "garbage");
    QProcess first;
    first.setProcessEnvironment(environmentIn(runtime));
    first.start(BRIVANTO_BUILD_DIR "/Vesmora", {});
    ASSERT_TRUE(first.waitForStarted(10000));
    QByteArray handle = "0";
    for (int attempt = 0; attempt < 100 && handle == "0" && first.state() == QProcess::Running; ++attempt) {
        QProcess f;
        startProbe(f, runtime, {"find", "Vesmora"});
        f.waitForFinished(10000);
        handle = f.readAllStandardOutput().trimmed();
        if (handle == "0") QThread::msleep(100);
    }
    EXPECT_NE(handle, QByteArray("0"));
    EXPECT_EQ(first.state(), QProcess::Running);
    first.kill();
    first.waitForFinished(5000);
    EXPECT_TRUE(first.readAllStandardError().contains("is taken over"));
}
