// SPDX-License-Identifier: GPL-3.0-or-later
// The readout window on the Qt binding, opened at the start and followed
// through a crystallization and a filtration (readout_probe): beside the
// scene over none of the main window's controls, inside the screen, at the
// display factor, with the numbers of the stage it is at, frozen by the
// freeze and emptied by the reset.
#include <gtest/gtest.h>

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRect>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <map>
#include <string>

#include "support/window_manager_run.h"

namespace {

QRect rectOf(const QJsonValue& v) {
    const QJsonObject o = v.toObject();
    return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
}

QJsonObject probe(const char* width, const char* height) {
    QProcess p;
    p.start(READOUT_PROBE, {width, height});
    EXPECT_TRUE(p.waitForFinished(120000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// The same on a real X server with a window manager (Xvfb and openbox),
// where the desktop frames the window and a change of the scene moves the
// open window again.
QJsonObject probeUnderWindowManager(int width, int height) {
    QTemporaryDir dir;
    EXPECT_TRUE(dir.isValid());
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    EXPECT_TRUE(testing_support::ignoreDesktopBusLeaks(env, dir));
    QProcess p;
    p.setProcessEnvironment(env);
    p.setProcessChannelMode(QProcess::SeparateChannels);
    const QString first = qEnvironmentVariable("BRIVANTO_XVFB_SERVER_NUM", "99");
    const QString screen = QString("-screen 0 %1x%2x24 -nolisten tcp").arg(width).arg(height);
    p.start(QStandardPaths::findExecutable("xvfb-run"),
            {"-a", "-n", first, "-s", screen, "sh", "-c", testing_support::kAfterWindowManager, READOUT_PROBE,
             QString::number(width), QString::number(height), "--x11", "--stages", "start,filtering,crystals"});
    EXPECT_TRUE(p.waitForFinished(240000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

// Moved beside the funnel's button when the filtration starts, the framed
// window lies where it was placed, not a title bar higher over the button.
TEST(ReadoutWindow, UnderAWindowManagerTheReadoutLiesOverNoControl) {
    ASSERT_FALSE(QStandardPaths::findExecutable("xvfb-run").isEmpty());
    ASSERT_FALSE(QStandardPaths::findExecutable("openbox").isEmpty());
    const QJsonObject result = probeUnderWindowManager(1366, 768);
    const QRect available = rectOf(result["available"]);
    const QJsonArray stages = result["stages"].toArray();
    ASSERT_EQ(stages.size(), 3);
    for (const auto& v : stages) {
        const QJsonObject s = v.toObject();
        SCOPED_TRACE(s["stage"].toString().toStdString());
        const QRect readout = rectOf(s["readout"]);
        EXPECT_TRUE(available.contains(readout));
        for (const auto& c : s["controls"].toArray())
            EXPECT_FALSE(readout.intersects(rectOf(c))) << c.toObject()["name"].toString().toStdString();
    }
}

TEST(ReadoutWindow, BesideTheSceneWithTheNumbersOfEveryStage) {
    for (const auto& [width, height] : {std::pair{"1366", "768"}, std::pair{"3840", "2160"}}) {
        SCOPED_TRACE(std::string(width) + "x" + height);
        const QJsonObject result = probe(width, height);
        const QRect available = rectOf(result["available"]);
        std::map<QString, QJsonObject> stages;
        for (const auto& v : result["stages"].toArray()) stages[v.toObject()["stage"].toString()] = v.toObject();
        ASSERT_EQ(stages.size(), 10u);
        for (const auto& [name, s] : stages) {
            SCOPED_TRACE(name.toStdString());
            const QRect readout = rectOf(s["readout"]);
            EXPECT_TRUE(available.contains(readout));
            EXPECT_GT(s["readoutFactor"].toDouble(), 0.75 * s["mainFactor"].toDouble());
            for (const auto& c : s["controls"].toArray())
                EXPECT_FALSE(readout.intersects(rectOf(c))) << c.toObject()["name"].toString().toStdString();
        }
        EXPECT_TRUE(stages["start"]["text"].toString().startsWith("Encara no s'ha triat cap sòlid."));
        EXPECT_TRUE(stages["solid"]["text"].toString().startsWith("Al bloc de sòlid: 64\nDissolt al vas: 0\n"));
        EXPECT_TRUE(stages["dissolved"]["text"].toString().contains(
            "dissolt: 42 de 64 — aquest sòlid en pot dissoldre 42 a 20 °C"));
        EXPECT_TRUE(stages["filtering"]["text"].toString().contains("Passat al recipient: "));
        EXPECT_TRUE(stages["crystals"]["text"].toString().contains("Al cristall 2: "));
        EXPECT_TRUE(stages["crystals"]["text"].toString().contains("a 100 °C"));
        // Frozen, no reading is added; after the reset only the reset's own is left.
        EXPECT_EQ(stages["frozen"]["readings"].toInt(), stages["crystals"]["readings"].toInt());
        EXPECT_GT(stages["crystals"]["readings"].toInt(), 100);
        EXPECT_EQ(stages["reset"]["readings"].toInt(), 1);
        EXPECT_EQ(stages["reset"]["text"].toString(), stages["start"]["text"].toString());
    }
}

}  // namespace
