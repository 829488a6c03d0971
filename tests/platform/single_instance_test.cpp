// The single-instance check with real processes: a second start finds the
// first one's window, restores it from the taskbar, raises it, and ends.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>
#include <QThread>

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
