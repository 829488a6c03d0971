// SPDX-License-Identifier: GPL-3.0-or-later
// Opening experiment files: the nine work proposals give, in the headless
// runner, the dump of the same steps run as a script from the program's
// start, also after a session that left the enlarged block, the marks, the
// chronometer, a frozen picture and the liquid-level bar behind; a file with
// a step that cannot be done at its point changes nothing.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "headless_support.h"
#include "platform/system/Random.h"
#include "platform/system/WindowFunctions.h"
#include "platform/toolkit/Desktop.h"
#include "simulator/experiment/BuiltInExperiments.h"
#include "simulator/experiment/ExperimentFile.h"
#include "simulator/experiment/OpenExperiment.h"
#include "simulator/experiment/Rehearsal.h"
#include "startup_support.h"

using namespace testing_support;

namespace {

const QString kProposals = QStringLiteral(BRIVANTO_SOURCE_DIR "/documents/experiments");

// What a pupil may have left behind before the experiment opens.
const QByteArray kMessySession =
    "menu Augmentar\nmenu Augmentar\nmenu Sal comuna\nmenu Afegir sòlid\ntick 50\nmenu AccionsMarcar\n"
    "click 3000 3000\nmenu Afinar (+)\nmenu Cronòmetre\npress cmdIniciCrono\nmenu AccionsCongelar\n"
    "menu Tornar a situació inicial\nmenu Sulfat cúpric\nmenu Afegir sòlid\ntick-until-released\n"
    "menu Cristal·lització\npress Escalfament\ntick-until-released\nscroll VScrollLiquid 50\n"
    "press Evaporació del líquid\ntick 100\n";

// The commands of an experiment file's steps, as a script.
QByteArray stepsOf(const QString& path) {
    const vesmora::ExperimentReading r = vesmora::readExperimentFile(path.toStdString());
    EXPECT_TRUE(r.experiment) << r.message;
    QByteArray script;
    if (r.experiment)
        for (const auto& step : r.experiment->steps)
            for (const auto& c : step.commands) script += QByteArray::fromStdString(c.text()) + "\n";
    return script;
}

}  // namespace

TEST(ExperimentOpen, EachProposalGivesTheDumpOfItsStepsAsAScriptEvenAfterAnotherSession) {
    const QStringList files = QDir(kProposals).entryList({"*.brivanto"}, QDir::Files, QDir::Name);
    ASSERT_EQ(files.size(), 9);
    for (const QString& name : files) {
        SCOPED_TRACE(name.toStdString());
        const QByteArray open = "experiment " + QDir(kProposals).filePath(name).toUtf8() + "\ndump\n";
        const HeadlessRun script =
            runHeadless(stepsOf(QDir(kProposals).filePath(name)) + "dump\n", {"--fake-clock", "--seed", "3"});
        const HeadlessRun fresh = runHeadless(open, {"--fake-clock"});
        const HeadlessRun after = runHeadless(kMessySession + open, {"--fake-clock", "--seed", "9"});
        ASSERT_EQ(script.exitCode, 0) << script.err.toStdString();
        ASSERT_EQ(fresh.exitCode, 0) << fresh.err.toStdString();
        ASSERT_EQ(after.exitCode, 0) << after.err.toStdString();
        EXPECT_TRUE(script.out == fresh.out);
        EXPECT_TRUE(script.out == after.out);
    }
}

TEST(ExperimentOpen, AStepDisabledAtItsPointIsRefusedByTheRunner) {
    QTemporaryDir dir;
    QFile file(dir.filePath("x.brivanto"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "brivanto-experiment 1\ntitle: T\nparticles-per-side: 4\nseed: 1\nstep: Afegeix el sòlid\n"
        "    menu Afegir sòlid\n");
    file.close();
    const HeadlessRun r = runHeadless("experiment " + file.fileName().toUtf8() + "\ndump\n");
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.out.isEmpty());
    EXPECT_TRUE(r.err.contains("Pas 1 (línia 6): «menu Afegir sòlid» no es pot fer en aquest punt"))
        << r.err.toStdString();
}

// In the program itself: a file that names nothing, or whose step is disabled
// at its point, leaves the experiment open as it was and the random generator
// where it was.
TEST(ExperimentOpen, AFileThatCannotBeDoneLeavesTheOpenExperimentUntouched) {
    auto p = startedSimulator();
    vesmora::Separacio& f = p->main;
    const auto good = vesmora::readExperimentFile((kProposals + "/2_quantitat.brivanto").toStdString());
    ASSERT_TRUE(good.experiment) << good.message;
    ASSERT_EQ(vesmora::OpenExperiment(f, *good.experiment, 3), "");
    const int solid = f.world.SolidCount, dissolved = f.DissolvedCount;
    const auto x = f.world.PosX;
    ASSERT_EQ(solid, 125);
    const std::string header = "brivanto-experiment 1\ntitle: T\nparticles-per-side: 5\nseed: 1\n";
    for (const std::string& steps :
         {std::string("step: A\n    menu Sal comuna\n    menu Filtració\n"),
          std::string("step: A\n    press Botó que no hi és\n"), std::string("step: A\n    menu Sortir\n")}) {
        SCOPED_TRACE(steps);
        const auto bad = vesmora::parseExperiment(header + steps);
        ASSERT_TRUE(bad.experiment) << bad.message;
        platform::Random before = platform::random();
        EXPECT_NE(vesmora::OpenExperiment(f, *bad.experiment, 1), "");
        EXPECT_EQ(f.world.SolidCount, solid);
        EXPECT_EQ(f.DissolvedCount, dissolved);
        EXPECT_TRUE(f.world.PosX == x);
        EXPECT_EQ(platform::random().next(), before.next());
    }
}

// The list the simulator opens the proposals from: the nine shipped files,
// each of which can be done from a clean start to its end.
TEST(ExperimentOpen, TheBuiltInListHoldsTheNineProposalsAndEachCanBeDone) {
    const auto& all = vesmora::BuiltInExperiments();
    ASSERT_EQ(all.size(), 9u);
    for (const vesmora::BuiltInExperiment& b : all) {
        SCOPED_TRACE(b.id);
        QFile shipped(kProposals + "/" + b.id + ".brivanto");
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        EXPECT_EQ(shipped.readAll().toStdString(), b.text);
        const vesmora::ExperimentReading r = vesmora::parseExperiment(b.text);
        ASSERT_TRUE(r.experiment) << r.message;
        EXPECT_EQ(vesmora::RehearseExperiment(*r.experiment, static_cast<int>(r.experiment->steps.size())), "");
    }
}

// Opened ready, a proposal's message names the experiment and what to do, and
// no row of its table: the pupil opens it for every row.
TEST(ExperimentOpen, TheProposalsOpenWithTheirTitleAndWhatToDoAndNoRow) {
    int number = 0;
    for (const vesmora::BuiltInExperiment& b : vesmora::BuiltInExperiments()) {
        SCOPED_TRACE(b.id);
        const vesmora::Experiment e = *vesmora::parseExperiment(b.text).experiment;
        EXPECT_EQ(e.title.find(" ("), std::string::npos) << e.title;
        const std::string ask =
            "segueix els passos de l'experiència " + std::to_string(++number) + " de les «Propostes de treball».";
        ASSERT_GE(e.question.size(), ask.size());
        EXPECT_EQ(e.question.substr(e.question.size() - ask.size()), ask);
    }
}

// The simulator given a file (a double click on it): ready, with its set-up
// done and its question in a message box; a bad file only says why.
TEST(ExperimentOpen, AFileGivenToTheSimulatorOpensReadyWithItsQuestionShown) {
    platform::resetDesktop();
    auto p = startedSimulator();
    vesmora::Separacio& f = p->main;
    QTemporaryDir dir;
    const QString path = dir.filePath("preparat.brivanto");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "brivanto-experiment 1\ntitle: Guix gran\nquestion: Se'n dissoldrà més?\nparticles-per-side: 5\n"
        "seed: 3\nready-steps: 1\nstep: Tria el guix\n    menu Pols de guix\nstep: Afegeix-lo\n"
        "    menu Afegir sòlid\n");
    file.close();
    vesmora::OpenExperimentFileReady(f, path.toStdString());
    ASSERT_EQ(platform::desktop().record.messages.size(), 1u);
    EXPECT_EQ(platform::desktop().record.messages[0], "Guix gran\n\nSe'n dissoldrà més?");
    EXPECT_EQ(f.world.SolidCount, 125);
    EXPECT_EQ(f.lblSolid.caption(), "Pols de guix i aigua");
    EXPECT_FALSE(f.SolidFalling);  // the second step is the pupil's

    vesmora::OpenExperimentFileReady(f, dir.filePath("no-hi-és.brivanto").toStdString());
    ASSERT_EQ(platform::desktop().record.messages.size(), 2u);
    EXPECT_NE(platform::desktop().record.messages[1].find("No es pot llegir"), std::string::npos);
    EXPECT_EQ(f.world.SolidCount, 125);
    platform::resetDesktop();
}

// The proposals wait for a process's button before they press it again, so
// they can be done on every screen, whose size sets how long a pour takes.
TEST(ExperimentOpen, TheProposalsCanBeDoneOnEveryScreen) {
    const platform::ScreenInfo before = platform::screen();
    for (const auto& [width, height] : {std::pair{800, 600}, {1366, 768}, {1920, 1080}, {3840, 2160}}) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        platform::screen().widthTwips = static_cast<float>(width * 15);
        platform::screen().heightTwips = static_cast<float>(height * 15);
        for (const vesmora::BuiltInExperiment& b : vesmora::BuiltInExperiments()) {
            SCOPED_TRACE(b.id);
            const vesmora::Experiment e = *vesmora::parseExperiment(b.text).experiment;
            EXPECT_EQ(vesmora::RehearseExperiment(e, static_cast<int>(e.steps.size())), "");
        }
    }
    platform::screen() = before;
}

// A file given to a second copy of the simulator is handed to the first,
// which takes it ("OPEN PATH" on the single-instance channel).
TEST(ExperimentOpen, TheFirstCopyTakesAFileASecondOneWasGiven) {
    platform::InstanceGuard guard("ProvaExperiment");
    EXPECT_EQ(guard.answer("OPEN /tmp/un experiment.brivanto"), "0");  // nobody takes it yet
    std::string taken;
    guard.onOpenFile = [&taken](const std::string& path) {
        taken = path;
        return true;
    };
    EXPECT_EQ(guard.answer("OPEN /tmp/un experiment.brivanto"), "1");
    EXPECT_EQ(taken, "/tmp/un experiment.brivanto");
    EXPECT_EQ(guard.answer("OPEN"), "0");
    EXPECT_FALSE(platform::HandFileToInstance("ProvaExperiment", "/tmp/a\nFOREGROUND 1"));
}
