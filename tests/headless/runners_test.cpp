// SPDX-License-Identifier: GPL-3.0-or-later
// The headless runners and the picture tool as processes: one interpreter, so
// one script gives one dump whichever front runs it; what a runner is asked
// to hand to the desktop is told, not done; and what it makes for itself in
// the temporary folder is gone when it ends.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include "support/script_process.h"

namespace {

using testing_support::runScript;

const QString kRunner = QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-headless");
const QString kPictures = QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-pictures");
const QString kLauncher = QStringLiteral(BRIVANTO_BUILD_DIR "/lumaret-headless");

QByteArray readAll(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

// A whole experiment with the agitation and the chronometer on the scripted
// clock, every kind of command and the dump to a file and to standard output.
TEST(Runners, TheModelAndTheQtBindingGiveTheSameDumpOfOneScript) {
    const QByteArray script =
        "menu Sal comuna\n"
        "menu Afegir sòlid\n"
        "tick-until-released\n"
        "press Escalfament\n"
        "clock +2000\n"
        "tick 40\n"
        "scroll VScrollTemp 60\n"
        "click 3000 4000\n"
        "menu AccionsCongelar\n"
        "echo halfway\n"
        "dump meitat.json\n"
        "timer Crono 3\n"
        "seed 9\n"
        "tick 20\n"
        "dump\n";
    for (const char* screen : {"800x600", "1366x768"}) {
        QTemporaryDir model, qt;
        const QStringList args{"--fake-clock", "--screen", screen, "--seed", "7"};
        const auto a = runScript(kRunner, script, args, model.path());
        const auto b = runScript(kPictures, script, args, qt.path());
        EXPECT_EQ(a.exitCode, 0) << a.err.toStdString();
        EXPECT_EQ(b.exitCode, 0) << b.err.toStdString();
        EXPECT_TRUE(a.out.contains("halfway\n{\n"));
        EXPECT_EQ(a.out, b.out) << screen;
        EXPECT_EQ(readAll(model.filePath("meitat.json")), readAll(qt.filePath("meitat.json"))) << screen;
    }
}

TEST(Runners, ADocumentIsToldAndNotHandedToTheDesktop) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkpath("Arxius_models"));
    ASSERT_TRUE(
        QFile::copy(BRIVANTO_SOURCE_DIR "/Arxius_models/G_Separa.pdf", dir.filePath("Arxius_models/G_Separa.pdf")));
    const auto r = runScript(kRunner, "menu Guia didàctica\n", {}, dir.path());
    EXPECT_EQ(r.exitCode, 0);
    EXPECT_TRUE(r.err.contains("vesmora-headless: document handed to the desktop: Arxius_models/G_Separa.pdf"))
        << r.err.toStdString();
    EXPECT_FALSE(r.err.contains("message:")) << r.err.toStdString();
}

// The launcher's runner writes its calibration file in a folder of its own.
TEST(Runners, TheLaunchersPrivateFolderIsGoneAfterTheRun) {
    QTemporaryDir temporary;
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TMPDIR", temporary.path());
    p.setProcessEnvironment(env);
    p.start(kLauncher, {"--fake-clock"});
    ASSERT_TRUE(p.waitForStarted(10000));
    p.write("tick\ntick 400\nclock +3000\ntick 400\ndump\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    EXPECT_TRUE(p.readAllStandardOutput().contains("\"fileWritten\": true"));
    EXPECT_TRUE(QDir(temporary.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
}

}  // namespace
