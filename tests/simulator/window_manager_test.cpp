// SPDX-License-Identifier: GPL-3.0-or-later
// The main window on a real X server with a window manager (Xvfb and
// openbox): restored from the maximised state it is shown in, it comes back
// inside the available area at the size of its layout, and so after being
// minimised.
#include <gtest/gtest.h>

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/window_manager_run.h"

namespace {

QRect rectOf(const QJsonValue& v) {
    const QJsonObject o = v.toObject();
    return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
}

}  // namespace

TEST(WindowManager, ARestoredMainWindowKeepsItsLayoutsSizeInsideTheArea) {
    const QString xvfbRun = QStandardPaths::findExecutable("xvfb-run");
    ASSERT_FALSE(xvfbRun.isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable("openbox").isEmpty());
    // The first free server number from BRIVANTO_XVFB_SERVER_NUM (default 99) on.
    const QString first = qEnvironmentVariable("BRIVANTO_XVFB_SERVER_NUM", "99");
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    ASSERT_TRUE(testing_support::ignoreDesktopBusLeaks(env, dir));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const char* script = testing_support::kAfterWindowManager;
    p.start(xvfbRun, {"-a", "-n", first, "-s", "-screen 0 1366x768x24 -nolisten tcp", "sh", "-c", script,
                      QStringLiteral(WM_PROBE)});
    ASSERT_TRUE(p.waitForFinished(120000));
    ASSERT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    const QJsonObject r = QJsonDocument::fromJson(p.readAllStandardOutput()).object();
    const QRect area = rectOf(r["available"]), maximised = rectOf(r["maximised"]), restored = rectOf(r["restored"]);
    EXPECT_EQ(maximised, area);
    // Inside the area, title bar and all, smaller than the maximised window
    // but not much: the layout at nine tenths of the factor that fills the area.
    EXPECT_TRUE(area.contains(restored)) << restored.x() << "," << restored.y() << " " << restored.width() << "x"
                                         << restored.height();
    EXPECT_LT(restored.width(), area.width());
    EXPECT_GT(restored.height(), area.height() * 3 / 4);
    EXPECT_GT(restored.width(), area.width() / 2);
    EXPECT_EQ(r["restoredState"].toInt(), 0);  // Normal
    EXPECT_EQ(rectOf(r["back"]), restored);
}
