// SPDX-License-Identifier: GPL-3.0-or-later
// A whole dissolution through the headless runner, run as a real process.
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

// Runs the simulator as a separate process: a script of text commands goes in, and the exit code,
// the output and error text and the files it writes are judged. One script takes salt from the
// menu choice to full dissolution, with a JSON dump on either side and a picture at the end. Equal
// scripts with an equal seed must print equal state, and a bad line must stop the run before later
// commands act.
TEST(Experiment, SaltDissolvesCompletelyAndOpensTheSeparationMenu) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString before = dir.filePath("before.json"), after = dir.filePath("after.json"),
                  png = dir.filePath("after.png");
    const QByteArray commands =
        "# salt into water\n"
        "menu Sal comuna\n"
        "dump " +
        before.toUtf8() +
        "\n"
        "menu Afegir sòlid\n"
        "tick-until-released\n"
        "tick 10\n"
        "dump " +
        after.toUtf8() +
        "\n"
        "png " +
        png.toUtf8() + "\n";
    const HeadlessRun r = runHeadless(commands, {"--seed", "4"});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();

    const QJsonObject b = readJson(before);
    EXPECT_EQ(b["SolidKind"].toInt(), 1);
    EXPECT_EQ(b["circles"].toInt(), 600);
    EXPECT_TRUE(b["menus"]["MesclaDSolid"]["enabled"].toBool());

    const QJsonObject a = readJson(after);
    const int n = a["SolidCount"].toInt();
    EXPECT_EQ(n, 64);
    EXPECT_EQ(a["DissolvedCount"].toInt(), n);
    EXPECT_FALSE(a["SolidFalling"].toBool());
    EXPECT_FALSE(a["Releasing"].toBool());
    EXPECT_TRUE(a["menus"]["mnuSeparacio"]["enabled"].toBool());
    EXPECT_TRUE(a["menus"]["AccionsAgitar"]["enabled"].toBool());
    EXPECT_EQ(a["lblMescla"].toString(), QString("Dissolució (homogènia)"));
    const QJsonArray particles = a["particles"].toArray();
    ASSERT_EQ(particles.size(), n);
    for (const QJsonValue& p : particles) {
        EXPECT_EQ(p["state"].toInt(), 0) << p["i"].toInt();
        EXPECT_TRUE(p["visible"].toBool());
    }
    // The ticks it took: the fall, then one particle a tick.
    EXPECT_GT(a["ticks"].toInt(), n + 10);

    // The picture shows the main window with the particles in the beaker.
    const QImage shot(png);
    ASSERT_FALSE(shot.isNull());
    EXPECT_EQ(shot.size(), QSize(1024, 768));
    EXPECT_GT(countColour(shot, QColor(0, 0, 255)), n);
}

TEST(Experiment, SameSeedSameExperiment) {
    // The menu command takes a control name here and a caption in the salt script. A dump without
    // a path prints to standard output, and 150 ticks leave room for the fall and all releases.
    const QByteArray commands = "menu MesclaESolid3\nmenu MesclaDSolid\ntick 150\ndump\n";
    const HeadlessRun first = runHeadless(commands, {"--seed", "9"});
    const HeadlessRun second = runHeadless(commands, {"--seed", "9"});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    // Two empty outputs would also compare equal, so the run must first prove that it printed
    // something.
    EXPECT_FALSE(first.out.isEmpty());
    EXPECT_EQ(first.out, second.out);
    const QJsonObject state = QJsonDocument::fromJson(first.out).object();
    // 0.65 of 64 particles is 41.6, which the simulator rounds to 42.
    EXPECT_EQ(state["DissolvedCount"].toInt(), 42);
}

TEST(Experiment, UnknownCommandOrNameStopsWithAnError) {
    // The bad command is the second line, after a valid one, so the error must count lines from 1.
    // The dump on the third line must not run, hence the empty output.
    for (const QByteArray& bad :
         {QByteArray("jump 3\n"), QByteArray("menu No such item\n"), QByteArray("tick many\n")}) {
        const HeadlessRun r = runHeadless("menu Sal comuna\n" + bad + "dump\n");
        EXPECT_EQ(r.exitCode, 2) << bad.toStdString();
        EXPECT_TRUE(r.err.contains("line 2")) << r.err.toStdString();
        EXPECT_TRUE(r.out.isEmpty());
    }
    const HeadlessRun help = runHeadless("", {"--help"});
    EXPECT_EQ(help.exitCode, 0);
    // The space after the name keeps "tick" from being satisfied by the entry for
    // "tick-until-released".
    for (const char* command :
         {"menu", "press", "scroll", "click", "tick", "tick-until-released", "timer", "seed", "dump", "png"})
        EXPECT_TRUE(help.out.contains(QByteArray("\n  ") + command + " ")) << command;
}

}  // namespace
