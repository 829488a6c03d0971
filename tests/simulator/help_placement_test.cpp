// SPDX-License-Identifier: GPL-3.0-or-later
// The help window through the real binding on offscreen screens of the sizes
// schools have: opened at every stage a pupil reaches, or left open from the
// start on the way there, it lies over none of the main window's controls
// nor its menu bar, only over its texts and bare background, and still shows
// a readable part of its text.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <string>

#include "support/window_manager_run.h"

namespace {

QRect rectOf(const QJsonValue& v) {
    const QJsonObject o = v.toObject();
    return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
}

std::string text(const QRect& r) {
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

QJsonObject probe(int width, int height) {
    QProcess p;
    p.start(QStringLiteral(HELP_PROBE), {QString::number(width), QString::number(height)});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// The same on a real X server of that size with a window manager (Xvfb and
// openbox), where the frames are the desktop's own.
QJsonObject probeUnderWindowManager(int width, int height) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    EXPECT_TRUE(testing_support::ignoreDesktopBusLeaks(env, dir));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const QString first = qEnvironmentVariable("BRIVANTO_XVFB_SERVER_NUM", "99");
    const char* script = testing_support::kAfterWindowManager;
    const QString screen = QString("-screen 0 %1x%2x24 -nolisten tcp").arg(width).arg(height);
    p.start(QStandardPaths::findExecutable("xvfb-run"),
            {"-a", "-n", first, "-s", screen, "sh", "-c", script, QStringLiteral(HELP_PROBE), QString::number(width),
             QString::number(height), "--x11"});
    EXPECT_TRUE(p.waitForFinished(240000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

void expectClearOfControls(const QJsonObject& r, const std::string& where) {
    const QRect area = rectOf(r["available"]);
    const QJsonArray stages = r["stages"].toArray();
    ASSERT_FALSE(stages.isEmpty()) << where;
    for (const QJsonValue& s : stages) {
        const QJsonObject stage = s.toObject();
        SCOPED_TRACE(where + ", " + stage["stage"].toString().toStdString());
        const QRect help = rectOf(stage["help"]);
        EXPECT_TRUE(area.contains(help)) << text(help);
        EXPECT_FALSE(help.intersects(rectOf(stage["menuBar"]))) << text(help);
        for (const QJsonValue& c : stage["controls"].toArray()) {
            const QJsonObject control = c.toObject();
            if (control["kind"].toString() == "label") continue;
            for (const QJsonValue& part : control["seen"].toArray())
                EXPECT_FALSE(help.intersects(rectOf(part))) << "over " << control["name"].toString().toStdString()
                                                            << " " << text(rectOf(part)) << ", help " << text(help);
        }
        // Shorter where it must be, its text box ends inside it (the
        // scroll bar's lower arrow is seen) and shows a good part of it.
        EXPECT_TRUE(rectOf(stage["helpClient"]).contains(rectOf(stage["helpText"])));
        EXPECT_GE(stage["helpLines"].toInt(), 12);
        EXPECT_GE(stage["helpFactor"].toDouble(), 0.5);
    }
}

}  // namespace

TEST(HelpPlacement, TheHelpNeverLiesOverAControlAtAnyStageOrScreen) {
    const QSize screens[] = {{800, 600},  {1024, 600},  {1024, 768},  {1280, 800},
                             {1366, 768}, {1920, 1080}, {2560, 1440}, {3840, 2160}};
    for (const QSize& screen : screens) {
        const std::string where = std::to_string(screen.width()) + "x" + std::to_string(screen.height());
        expectClearOfControls(probe(screen.width(), screen.height()), where);
    }
}

// The smallest usual screen, where the room is least, with real frames.
TEST(HelpPlacement, UnderAWindowManagerTheHelpLiesOverNoControl) {
    ASSERT_FALSE(QStandardPaths::findExecutable("xvfb-run").isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable("openbox").isEmpty());
    expectClearOfControls(probeUnderWindowManager(1024, 768), "1024x768 under openbox");
}
