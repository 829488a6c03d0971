// SPDX-License-Identifier: GPL-3.0-or-later
// A block tuned to 7 particles a side and a larger diameter, dissolved from
// end to end through the headless runner run as a real process.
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

// One command script drives the whole run: it takes a picture and a JSON dump of the block on its
// plate, then a second dump once every particle is released. The checks compare these files with
// the arithmetic of the presses, so the order of the script's lines matters.
TEST(TuningExperiment, SevenASideWithLargerParticlesDissolvesCompletely) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString four = dir.filePath("four.png"), tuned = dir.filePath("tuned.png");
    const QString plate = dir.filePath("plate.json"), released = dir.filePath("released.json");
    const QByteArray commands =
        "menu Sal comuna\n"
        "png " +
        four.toUtf8() +
        "\n"
        "menu Augmentar\n"
        "menu Augmentar\n"
        "menu Augmentar\n"
        "menu Augmentar\n"
        "menu Afinar (+)\n"
        "menu Afinar (+)\n"
        "dump " +
        plate.toUtf8() +
        "\n"
        "png " +
        tuned.toUtf8() +
        "\n"
        "menu Afegir sòlid\n"
        "menu Afinar (-)\n"
        "tick-until-released\n"
        "dump " +
        released.toUtf8() + "\n";
    const HeadlessRun r = runHeadless(commands, {"--seed", "3"});
    // A refused menu command does not fail the run: it is reported on stderr with its script line,
    // and the later commands still execute.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // The fourth "Augmentar" found the item disabled at 7; the tools menu is
    // closed once the solid is added.
    EXPECT_TRUE(r.err.contains("line 6: menu item \"Augmentar\" is disabled")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("line 12: menu item \"Afinar (-)\" is disabled")) << r.err.toStdString();

    const QJsonObject a = readJson(plate);
    EXPECT_EQ(a["ParticlesPerSide"].toInt(), 7);
    // Three presses that count take the side from 4 to 7, and 7 * 7 * 7 = 343; the 600 circles are
    // loaded whatever the block's size.
    EXPECT_EQ(a["SolidCount"].toInt(), 343);
    EXPECT_EQ(a["circles"].toInt(), 600);
    // Two steps of one per cent from 64: 64 * 1.01 = 64.64, then 64.64 * 1.01 = 65.2864.
    EXPECT_FLOAT_EQ(float(a["Diameter"].toDouble()), 65.2864f);
    const QJsonObject menus = a["menus"].toObject();
    EXPECT_TRUE(menus["EinesPsolidA"]["checked"].toBool());
    EXPECT_FALSE(menus["EinesPsolidA"]["enabled"].toBool());
    EXPECT_FALSE(menus["EinesPsolidD"]["checked"].toBool());
    EXPECT_TRUE(menus["EinesPsolidD"]["enabled"].toBool());
    const QJsonArray onPlate = a["particles"].toArray();
    // Checked before the loop, which would pass without testing anything on an empty array.
    ASSERT_EQ(onPlate.size(), 343);
    for (const QJsonValue& p : onPlate) EXPECT_TRUE(p["visible"].toBool()) << p["i"].toInt();

    const QJsonObject d = readJson(released);
    EXPECT_FALSE(d["SolidFalling"].toBool());
    EXPECT_FALSE(d["Releasing"].toBool());
    EXPECT_EQ(d["DissolvedCount"].toInt(), 343);
    // Still the plate's value: had the refused "Afinar (-)" acted, it would be about 64.63.
    EXPECT_FLOAT_EQ(float(d["Diameter"].toDouble()), 65.2864f);
    EXPECT_TRUE(d["menus"]["SEvaporacio"]["reachable"].toBool());
    const double top = d["BeakerSurfaceY"].toDouble(), bottom = top + d["LiquidHeight"].toDouble();
    for (const QJsonValue& p : d["particles"].toArray()) {
        EXPECT_EQ(p["state"].toInt(), 0) << p["i"].toInt();
        EXPECT_GE(p["y"].toDouble(), top - 1) << p["i"].toInt();
        // y is the particle's upper edge, so the diameter is added to get the lower one; both
        // limits allow one unit of slack.
        EXPECT_LE(p["y"].toDouble() + 65.2864, bottom + 1) << p["i"].toInt();
    }

    // The bigger block shows more of the particles' fill on its plate.
    const QColor fill(0, 160, 255);
    const QImage small(four), big(tuned);
    ASSERT_FALSE(small.isNull());
    ASSERT_FALSE(big.isNull());
    // Both pictures were taken before the solid was added, so they compare 64 particles with 343.
    EXPECT_GT(countColour(big, fill), countColour(small, fill));
}

}  // namespace
