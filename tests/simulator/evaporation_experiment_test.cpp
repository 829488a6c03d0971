// SPDX-License-Identifier: GPL-3.0-or-later
// Salt dissolved and the water evaporated, through the headless runner run
// as a real process.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>

#include "headless_support.h"

using namespace testing_support;

namespace {

// Runs the whole experiment in one process, then compares two snapshots: one taken when the solid
// has been released, the other after evaporation. The files live in the temporary directory, which
// is deleted when the test ends, so they must be read before then.
TEST(EvaporationExperiment, SaltLiesDryOnTheFloorAndTheAnimationStops) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString released = dir.filePath("released.json"), dry = dir.filePath("dry.json");
    const QString before = dir.filePath("before.png"), after = dir.filePath("dry.png");
    // One command per line. The order matters: the first dump and picture must precede
    // evaporation, and the last command is the tenth line, the number expected in the error text.
    const QByteArray commands =
        "menu Sal comuna\n"
        "menu Afegir sòlid\n"
        "tick-until-released\n"
        "dump " +
        released.toUtf8() +
        "\n"
        "png " +
        before.toUtf8() +
        "\n"
        "menu Evaporacio\n"
        "tick 200\n"
        "dump " +
        dry.toUtf8() +
        "\n"
        "png " +
        after.toUtf8() +
        "\n"
        "menu Evaporacio\n";
    // The rejected last command is only reported on the error stream, so the exit code is still 0.
    const HeadlessRun r = runHeadless(commands, {"--seed", "6"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The separation menu is closed: choosing evaporation again does nothing.
    EXPECT_TRUE(r.err.contains("line 10: menu item \"Evaporacio\" is disabled")) << r.err.toStdString();

    const QJsonObject a = readJson(released);
    ASSERT_TRUE(a["menus"]["SEvaporacio"]["reachable"].toBool());
    EXPECT_EQ(a["LiquidHeight"].toDouble(), 3800);

    // 200 ticks are requested but only 118 are counted, because the timer stops itself on the way.
    const QJsonObject d = readJson(dry);
    EXPECT_FALSE(d["timerEnabled"].toBool());
    EXPECT_TRUE(d["EvaporationOn"].toBool());
    // 117 ticks of half a diameter from 3800 to 56 twips; the 118th stops the timer.
    EXPECT_EQ(d["ticks"].toInt(), a["ticks"].toInt() + 118);
    // 3800 - 117 * 32 = 56, the first level below the diameter of 64.
    EXPECT_EQ(d["LiquidHeight"].toDouble(), 56);
    EXPECT_EQ(d["lblMescla"].toString(), QString("Evaporació"));
    EXPECT_FALSE(d["menus"]["mnuMD"]["enabled"].toBool());
    EXPECT_FALSE(d["menus"]["mnuSeparacio"]["enabled"].toBool());
    EXPECT_EQ(d["DissolvedCount"].toInt(), 64);
    // The remaining liquid is thinner than a particle, so the resting position is 56 - 64 = -8,
    // that is 8 twips above the surface.
    const double bottom = d["BeakerSurfaceY"].toDouble() + 56 - d["Diameter"].toDouble();
    const QJsonArray particles = d["particles"].toArray();
    ASSERT_EQ(particles.size(), 64);
    for (const QJsonValue& p : particles) {
        EXPECT_EQ(p["state"].toInt(), 0) << p["i"].toInt();
        EXPECT_EQ(p["y"].toDouble(), bottom) << p["i"].toInt();
        EXPECT_TRUE(p["visible"].toBool());
    }

    // The water is gone from the picture; the particles are still there.
    const QColor liquid(225, 255, 200), shade(170, 255, 185), border(0, 0, 255);
    const QImage wet(before), dried(after);
    ASSERT_FALSE(wet.isNull());
    ASSERT_FALSE(dried.isNull());
    // Shows that the colour can be found at all, without which the zero counts below would prove
    // nothing.
    EXPECT_GT(countColour(wet, liquid), 10000);
    EXPECT_EQ(countColour(dried, liquid), 0);
    EXPECT_EQ(countColour(dried, shade), 0);
    EXPECT_GT(countColour(dried, border), 64);
}

}  // namespace
