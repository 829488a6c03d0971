// SPDX-License-Identifier: GPL-3.0-or-later
// Whole filtrations through the headless runner run as a real process: salt
// passes through the filter with the water, sand stays on it.
#include <gtest/gtest.h>

#include <algorithm>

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

enum class Vessel { Beaker, Funnel, Receiver };

Vessel where(const QJsonObject& state, const QJsonValue& particle) {
    const QJsonObject filtration = state["filtration"].toObject();
    if (particle["x"].toDouble() < filtration["ReceiverLeft"].toDouble()) return Vessel::Beaker;
    return particle["y"].toDouble() < filtration["ReceiverSurfaceY"].toDouble() ? Vessel::Funnel : Vessel::Receiver;
}

int countIn(const QJsonObject& state, Vessel v) {
    int n = 0;
    for (const QJsonValue& p : state["particles"].toArray()) n += where(state, p) == v;
    return n;
}

// Commands for a solid released, filtered with four pours of 56 drain
// ticks each, with a dump after the set-up and after every pour.
QByteArray filtration(const QString& solid, const QTemporaryDir& dir) {
    QByteArray c = "menu " + solid.toUtf8() + "\nmenu Afegir sòlid\ntick-until-released\nmenu Filtració\n";
    c += "dump " + dir.filePath("setup.json").toUtf8() + "\npng " + dir.filePath("setup.png").toUtf8() + "\n";
    for (int pour = 1; pour <= 4; ++pour) {
        c += "press Emplenar l'embut\ntick 20\n";
        if (pour == 1) c += "press cmdEmbut\npng " + dir.filePath("draining.png").toUtf8() + "\n";
        c += "tick 36\ndump " + dir.filePath(QString("pour%1.json").arg(pour)).toUtf8() + "\n";
    }
    c += "png " + dir.filePath("end.png").toUtf8() + "\npress cmdEmbut\nmenu Filtració\n";
    return c;
}

TEST(FiltrationExperiment, SaltPassesThroughTheFilterIntoTheReceivingVessel) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const HeadlessRun r = runHeadless(filtration("Sal comuna", dir), {"--seed", "5"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // Pressing while the filtrate drains, or after the fourth pour, does nothing;
    // the separation menu is closed.
    EXPECT_TRUE(r.err.contains("button \"cmdEmbut\" is disabled or hidden")) << r.err.toStdString();
    EXPECT_EQ(r.err.count("is disabled"), 3) << r.err.toStdString();
    EXPECT_TRUE(r.err.contains("menu item \"Filtració\" is disabled")) << r.err.toStdString();

    const QJsonObject s = readJson(dir.filePath("setup.json"));
    EXPECT_TRUE(s["FiltrationSetup"].toBool());
    EXPECT_EQ(s["lblMescla"].toString(), QString("Filtració"));
    EXPECT_EQ(s["filtration"]["SceneWidth"].toDouble(), 12200);
    EXPECT_TRUE(s["buttons"]["cmdEmbut"]["visible"].toBool());
    EXPECT_TRUE(s["buttons"]["cmdEmbut"]["enabled"].toBool());
    EXPECT_FALSE(s["menus"]["mnuSeparacio"]["enabled"].toBool());
    EXPECT_FALSE(s["menus"]["mnuMD"]["enabled"].toBool());

    const double levels[] = {2850, 1900, 950, 0};
    for (int pour = 1; pour <= 4; ++pour) {
        const QJsonObject d = readJson(dir.filePath(QString("pour%1.json").arg(pour)));
        EXPECT_EQ(d["ticks"].toInt(), s["ticks"].toInt() + 56 * pour) << pour;
        EXPECT_EQ(d["filtration"]["PourCount"].toInt(), pour);
        EXPECT_EQ(d["LiquidHeight"].toDouble(), levels[pour - 1]) << pour;
        EXPECT_EQ(d["filtration"]["FunnelLiquidHeight"].toDouble(), 0) << pour;
        EXPECT_EQ(d["filtration"]["ReceiverLiquidHeight"].toDouble(), 896 * pour) << pour;
        EXPECT_FALSE(d["FiltrationOn"].toBool()) << pour;
        EXPECT_EQ(d["buttons"]["cmdEmbut"]["enabled"].toBool(), pour < 4) << pour;
        EXPECT_EQ(countIn(d, Vessel::Funnel), 0) << pour;  // the filter is bare
    }
    const QJsonObject e = readJson(dir.filePath("pour4.json"));
    ASSERT_EQ(e["particles"].toArray().size(), 64);
    EXPECT_EQ(countIn(e, Vessel::Receiver), 64);
    for (const QJsonValue& p : e["particles"].toArray()) {
        EXPECT_EQ(p["state"].toInt(), 0);
        EXPECT_TRUE(p["visible"].toBool());
    }

    // Set up, the new vessels look empty; while draining the filtrate shows;
    // at the end the receiving vessel holds it.
    const QColor filtrate(225, 255, 200);
    const QImage setup(dir.filePath("setup.png")), draining(dir.filePath("draining.png")), end(dir.filePath("end.png"));
    ASSERT_FALSE(setup.isNull());
    ASSERT_FALSE(draining.isNull());
    ASSERT_FALSE(end.isNull());
    ASSERT_EQ(setup.width(), 1024);
    const int apparatusX = 67 + 5640 / 15;  // the scene box's left plus the receiving vessel's
    EXPECT_EQ(countColour(setup, filtrate, apparatusX), 0);
    EXPECT_GT(countColour(draining, filtrate, apparatusX), countColour(end, filtrate, apparatusX) / 4);
    EXPECT_GT(countColour(end, filtrate, apparatusX), 50000);
}

TEST(FiltrationExperiment, SandStaysOnTheFilter) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const HeadlessRun r = runHeadless(filtration("Sorra", dir), {"--seed", "5"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    for (int pour = 1; pour <= 3; ++pour) {
        const QJsonObject d = readJson(dir.filePath(QString("pour%1.json").arg(pour)));
        EXPECT_EQ(countIn(d, Vessel::Beaker), 64) << pour;
    }
    const QJsonObject e = readJson(dir.filePath("pour4.json"));
    EXPECT_EQ(e["DissolvedCount"].toInt(), 0);
    EXPECT_EQ(countIn(e, Vessel::Funnel), 64);
    EXPECT_EQ(countIn(e, Vessel::Receiver), 0);
    const double filter = e["filtration"]["FunnelSurfaceY"].toDouble();  // the funnel is empty: its floor
    for (const QJsonValue& p : e["particles"].toArray()) {
        EXPECT_LE(p["y"].toDouble(), filter) << p["i"].toInt();
        EXPECT_EQ(p["state"].toInt(), -1);
    }
    // The block's blue outlines are drawn in the funnel, above the receiving
    // vessel and the theory panel.
    const QImage end(dir.filePath("end.png"));
    ASSERT_FALSE(end.isNull());
    EXPECT_GT(countColour(end, QColor(0, 0, 255), 67 + 7140 / 15, 32 + 4230 / 15), 64);
}

}  // namespace
