// SPDX-License-Identifier: GPL-3.0-or-later
// Whole crystallizations through the headless runner run as a real process:
// heating, evaporation to the chosen level, the two crystals and their zoom.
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

// Each particle of a crystal sits in its cell from the nucleus, pitch 60.8.
void expectOnLattice(const QJsonArray& particles, int first, int last) {
    // The crystal's lowest index is its nucleus, so at k = first the offsets are all zero and the
    // loop checks the nucleus against itself, leaving only its state to prove.
    const QJsonObject nucleus = particles[first].toObject();
    for (int k = first; k <= last; ++k) {
        const QJsonObject p = particles[k].toObject();
        // Cells fill five along x, then three rows along z, then a new layer in y. For m = 37: cx
        // = 37 % 5 = 2, cy = 37 / 15 = 2, cz = 7 / 5 = 1.
        const int m = k - first, cx = m % 5, cy = m / 15, cz = (m % 15) / 5;
        const double P = 64 * 1.9 / 2;
        EXPECT_EQ(p["state"].toInt(), -1) << k;
        EXPECT_FLOAT_EQ(p["x"].toDouble(), nucleus["x"].toDouble() + cx * P) << k;
        // Y grows downwards on the screen, so a higher layer has a smaller y.
        EXPECT_FLOAT_EQ(p["y"].toDouble(), nucleus["y"].toDouble() - cy * P) << k;
        EXPECT_FLOAT_EQ(p["z"].toDouble(), nucleus["z"].toDouble() + cz * P) << k;
    }
}

// One process plays the whole script and leaves three state dumps and two images; the checks run
// after it exits and compare those snapshots.
TEST(CrystalExperiment, CopperSulphateGrowsTwoCrystalsAndShowsThemEnlarged) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString heated = dir.filePath("heated.json"), level = dir.filePath("level.json"),
                  grown = dir.filePath("grown.json"), before = dir.filePath("grown.png"),
                  zoomed = dir.filePath("zoomed.png");
    const QByteArray commands =
        "menu Sulfat cúpric\n"
        "menu Afegir sòlid\n"
        "tick-until-released\n"
        "menu Cristal·lització\n"
        "press Evaporació del líquid\n"
        "press Escalfament\n"
        "tick-until-released\n"
        "dump " +
        heated.toUtf8() +
        "\n"
        "press Evaporació del líquid\n"
        "tick 30\n"
        "press Cristal.lització\n"
        "tick 31\n"
        "dump " +
        level.toUtf8() +
        "\n"
        "press Cristal.lització\n"
        "tick 3000\n"
        "dump " +
        grown.toUtf8() +
        "\n"
        "png " +
        before.toUtf8() +
        "\n"
        "press Zoom cristall 1\n"
        "press Zoom cristall 2\n"
        "png " +
        zoomed.toUtf8() + "\n";
    const HeadlessRun r = runHeadless(commands, {"--seed", "3"});
    // The two refused presses are reported on the error stream but must not fail the run.
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Evaporation before heating and growth before the level do nothing.
    EXPECT_TRUE(r.err.contains("line 5: button \"Evaporació del líquid\" is disabled")) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("line 11: button \"Cristal.lització\" is disabled")) << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("line 14:")) << r.err.toStdString();

    const QJsonObject h = readJson(heated);
    EXPECT_EQ(h["DissolvedCount"].toInt(), 64);
    EXPECT_EQ(h["txtTemp"].toString(), QString("100"));
    EXPECT_FALSE(h["menus"]["mnuSeparacio"]["enabled"].toBool());
    EXPECT_TRUE(h["buttons"]["cmdEvapora"]["enabled"].toBool());

    // Half the liquid at the bottom of the bar: 60 ticks of 32 twips.
    const QJsonObject l = readJson(level);
    EXPECT_EQ(l["TargetLiquidHeight"].toDouble(), 1900);
    // After 59 ticks the level is 1912, still above 1900, so one more whole step is taken and it
    // ends 20 below the target.
    EXPECT_EQ(l["LiquidHeight"].toDouble(), 1880);
    EXPECT_TRUE(l["buttons"]["cmdCristal"]["enabled"].toBool());
    EXPECT_FALSE(l["buttons"]["cmdEscalfa"]["enabled"].toBool());
    EXPECT_FALSE(l["buttons"]["cmdZoom1"]["visible"].toBool());

    const QJsonObject g = readJson(grown);
    const QJsonObject c = g["crystals"].toObject();
    ASSERT_EQ(c["CrystalSeeds"].toInt(), 2);
    const int last1 = c["Crystal1Last"].toInt(), first2 = c["Crystal2First"].toInt(), last2 = c["Crystal2Last"].toInt();
    // The second nucleus is the particle at half the solid, 64 / 2.
    EXPECT_EQ(first2, 32);
    // An index above 3 means at least five bound particles, 0 to 4, enough to fill the first row
    // along x.
    EXPECT_GT(last1, 3);
    EXPECT_GT(last2, first2 + 3);
    EXPECT_EQ(c["txtNombreP"].toString(), QString("64"));
    EXPECT_EQ(c["txtNombrePL"].toString().toInt(), g["DissolvedCount"].toInt());
    EXPECT_EQ(c["txtNombrePS0"].toString().toInt(), last1 + 1);
    EXPECT_EQ(c["txtNombrePS1"].toString().toInt(), last2 - first2 + 1);
    // Dissolved particles and the two inclusive index ranges must add up to the whole solid, with
    // none lost or counted twice.
    EXPECT_EQ(g["DissolvedCount"].toInt() + last1 + 1 + last2 - first2 + 1, 64);
    EXPECT_FALSE(g["menus"]["AccionsAgitar"]["enabled"].toBool());
    EXPECT_FALSE(g["buttons"]["cmdEvapora"]["enabled"].toBool());
    EXPECT_TRUE(g["buttons"]["cmdZoom1"]["visible"].toBool());
    const QJsonArray particles = g["particles"].toArray();
    // The lattice checks index this array directly, so a wrong size has to stop the test here.
    ASSERT_EQ(particles.size(), 64);
    expectOnLattice(particles, 0, last1);
    expectOnLattice(particles, first2, last2);
    // The nuclei lie on the floor, more than 1200 twips apart.
    const double floorY = 1800 + 6000 + 900 - 64;
    // The limit is 8636, and lying on the floor means a y equal to it or greater.
    EXPECT_GE(particles[0]["y"].toDouble(), floorY);
    EXPECT_GE(particles[first2]["y"].toDouble(), floorY);
    EXPECT_GT(std::abs(particles[0]["x"].toDouble() - particles[first2]["x"].toDouble()), 1200);
    // Recounts from the particle states, independently of the stored counter.
    int dissolved = 0;
    for (const QJsonValue& p : particles) dissolved += p["state"].toInt() == 0;
    EXPECT_EQ(dissolved, g["DissolvedCount"].toInt());
    QJsonArray list = g["DissolvedList"].toArray();
    // Strictly increasing neighbours also rule out duplicates in the list.
    for (int k = 1; k < list.size(); ++k) EXPECT_LT(list[k - 1].toInt(), list[k].toInt());

    // The enlarged copies, fill (0, 160, 255), appear well above the floor.
    const QImage plain(before), enlarged(zoomed);
    ASSERT_FALSE(plain.isNull());
    ASSERT_FALSE(enlarged.isNull());
    const QColor fill(0, 160, 255);
    const int aboveLiquid = 400;  // pixels: the liquid surface lies lower
    // A zero count before zooming shows that the pixels counted next come from the enlarged
    // copies, not from the crystals themselves.
    EXPECT_EQ(countColour(plain, fill, 0, aboveLiquid), 0);
    // No tick runs between the zoom presses and this image, so the presses alone must draw the
    // copies.
    EXPECT_GT(countColour(enlarged, fill, 0, aboveLiquid), 2000);
}

// Potassium nitrate can evaporate down to a fifth of the liquid.
TEST(CrystalExperiment, PotassiumNitrateEvaporatesToAFifth) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString level = dir.filePath("level.json");
    // Heating comes before the scroll because it is what enables the bar. The 200 ticks exceed the
    // 95 needed, so the dump also shows that the level holds once reached.
    const QByteArray commands =
        "menu Nitrat potàssic\n"
        "menu Afegir sòlid\n"
        "tick-until-released\n"
        "menu Cristal·lització\n"
        "press Escalfament\n"
        "tick-until-released\n"
        "scroll VScrollLiquid 0\n"
        "press Evaporació del líquid\n"
        "tick 200\n"
        "dump " +
        level.toUtf8() + "\n";
    const HeadlessRun r = runHeadless(commands, {"--seed", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    const QJsonObject l = readJson(level);
    EXPECT_EQ(l["lblMescla"].toString(), QString("Cristal·lització"));
    EXPECT_FLOAT_EQ(l["TargetLiquidHeight"].toDouble(), 760);
    // 95 * 32 = 3040 leaves 760, equal to the target; a further step would give 728.
    EXPECT_EQ(l["LiquidHeight"].toDouble(), 3800 - 95 * 32);  // exactly the fifth
    EXPECT_TRUE(l["buttons"]["cmdCristal"]["enabled"].toBool());
    EXPECT_TRUE(l["timerEnabled"].toBool());
    // Evaporation lowers the liquid without taking particles out of solution.
    EXPECT_EQ(l["DissolvedCount"].toInt(), 64);
}

}  // namespace
