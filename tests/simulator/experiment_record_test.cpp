// SPDX-License-Identifier: GPL-3.0-or-later
// The menu Experiments on the model: what the pupil does is recorded and the
// saved file redoes it exactly; a demonstration replayed to its end leaves
// the state of the same file opened with all its steps done; saving writes a
// new file each time in the reports' folder.
#include <gtest/gtest.h>

#include <QDir>
#include <QTemporaryDir>
#include <cstdlib>
#include <fstream>
#include <optional>

#include "platform/system/FileChooser.h"
#include "platform/system/WordProcessor.h"
#include "platform/toolkit/Desktop.h"
#include "simulator/experiment/BuiltInExperiments.h"
#include "simulator/experiment/ExperimentsMenu.h"
#include "simulator/experiment/OpenExperiment.h"
#include "startup_support.h"

using namespace testing_support;

namespace {

// What the tests compare of two simulators: the particles and the counts.
struct SceneState {
    int solid = 0, dissolved = 0, seeds = 0;
    std::vector<float> x, y, z;
    bool operator==(const SceneState&) const = default;
};

SceneState stateOf(const vesmora::Separacio& f) {
    SceneState s{f.world.SolidCount, f.DissolvedCount, f.CrystalSeeds, {}, {}, {}};
    for (int i = 0; i < f.world.SolidCount; ++i) {
        s.x.push_back(f.world.PosX[i]);
        s.y.push_back(f.world.PosY[i]);
        s.z.push_back(f.world.PosZ[i]);
    }
    return s;
}

void ticks(vesmora::Separacio& f, int n) {
    for (int i = 0; i < n; ++i) f.tmrRellotge.fire();
}

// A started simulator with the menu, its recording begun as the program's start begins it.
struct Simulator {
    std::unique_ptr<vesmora::Program> p = startedSimulator();
    vesmora::ExperimentsMenu menu{*p, [this](const std::string& path) { saved.push_back(path); }};
    std::vector<std::string> saved;
    Simulator() { menu.programStarted(); }
};

// HOME in a temporary folder while it lives, then as it was.
class TemporaryHome {
public:
    TemporaryHome() : before_(std::getenv("HOME") ? std::getenv("HOME") : "") {
        setenv("HOME", dir_.path().toUtf8().constData(), 1);
    }
    ~TemporaryHome() { setenv("HOME", before_.c_str(), 1); }
    QString path() const { return dir_.path(); }

private:
    QTemporaryDir dir_;
    std::string before_;
};

platform::MenuItem& item(vesmora::Separacio& f, const std::string& name) { return *f.menuBar().find(name); }

// The desktop's file chooser, standing in while it lives: it keeps what it
// was asked and answers `answer`.
struct StandInChooser {
    std::vector<platform::FileToOpen> asked;
    std::optional<std::string> answer;
    StandInChooser() {
        platform::setFileChooser([this](const platform::FileToOpen& r) {
            asked.push_back(r);
            return answer;
        });
    }
    ~StandInChooser() { platform::setFileChooser(nullptr); }
};

std::string writeFile(const QString& folder, const std::string& name, const std::string& text) {
    const std::string path = folder.toStdString() + "/" + name;
    std::ofstream(path, std::ios::binary) << text;
    return path;
}

}  // namespace

TEST(ExperimentRecord, ASavedSessionOpensToTheSameState) {
    TemporaryHome home;
    SceneState done;
    std::string path;
    {
        Simulator s;
        vesmora::Separacio& f = s.p->main;
        ticks(f, 90);                     // the pupil looks before choosing
        item(f, "EinesPsolidA").click();  // disabled before a solid: not done, not recorded
        f.solidItem(3).click();
        ticks(f, 7);
        item(f, "MesclaDSolid").click();
        ticks(f, 400);
        item(f, "AccionsMarcar").click();
        f.Caja.onMouseDown(platform::MouseButton::Left, f.world.ScreenLeft[5] + 10, f.world.ScreenTop[5] + 10);
        item(f, "SCristalitzacio").click();
        f.cmdEscalfa.click();
        ticks(f, 300);
        f.VScrollLiquid.setValue(40);
        f.cmdEvapora.click();
        ticks(f, 150);
        done = stateOf(f);
        ASSERT_GT(done.dissolved, 0);
        path = s.menu.save();
        ASSERT_EQ(s.saved, std::vector<std::string>{path});
    }
    EXPECT_EQ(QDir(QString::fromStdString(path)).dirName().left(11), "Experiment ");
    EXPECT_EQ(path.rfind(platform::newDocumentsFolder() + "/", 0), 0u) << path;
    const vesmora::ExperimentReading r = vesmora::readExperimentFile(path);
    ASSERT_TRUE(r.experiment) << r.message;
    EXPECT_EQ(r.experiment->steps.size(), 8u);
    Simulator again;
    ASSERT_EQ(vesmora::OpenExperiment(again.p->main, *r.experiment, r.experiment->readySteps), "");
    EXPECT_TRUE(stateOf(again.p->main) == done);
}

TEST(ExperimentRecord, EachSaveIsANewFile) {
    TemporaryHome home;
    Simulator s;
    s.p->main.solidItem(1).click();
    const std::string first = s.menu.save(), second = s.menu.save();
    EXPECT_FALSE(first.empty());
    EXPECT_FALSE(second.empty());
    EXPECT_NE(first, second);
}

TEST(ExperimentRecord, ADemonstrationReplayedToItsEndLeavesTheStateOfTheFileDone) {
    const vesmora::BuiltInExperiment& b = vesmora::BuiltInExperiments().at(1);
    const vesmora::Experiment e = *vesmora::parseExperiment(b.text).experiment;
    Simulator shown;
    vesmora::Separacio& f = shown.p->main;
    item(f, "ExperimentsDemo2").click();
    ASSERT_TRUE(shown.menu.demoWindow().visible());
    EXPECT_EQ(shown.menu.demoWindow().lblPas.caption().substr(0, 11), "Pas 1 de 6\n");
    // The scene's own timer does nothing meanwhile; the demonstration's does it all.
    const SceneState before = stateOf(f);
    ticks(f, 50);
    EXPECT_TRUE(stateOf(f) == before);
    // Paused, one step plays to the end of the step and stops there.
    item(f, "ExperimentsPausa").click();
    EXPECT_FALSE(shown.menu.demoWindow().tmrDemo.enabled());
    item(f, "ExperimentsPas").click();
    for (int i = 0; i < 1000 && shown.menu.demoWindow().tmrDemo.enabled(); ++i) shown.menu.demoWindow().tmrDemo.fire();
    EXPECT_EQ(shown.menu.demoWindow().lblPas.caption().substr(0, 11), "Pas 2 de 6\n");
    item(f, "ExperimentsReproduir").click();
    for (int i = 0; i < 20000 && shown.menu.demoWindow().tmrDemo.enabled(); ++i) shown.menu.demoWindow().tmrDemo.fire();
    EXPECT_EQ(shown.menu.demoWindow().lblPas.caption(), "Fi de la demostració.");
    EXPECT_FALSE(item(f, "ExperimentsAturar").enabled());
    const SceneState replayed = stateOf(f);

    Simulator opened;
    ASSERT_EQ(vesmora::OpenExperiment(opened.p->main, e, static_cast<int>(e.steps.size())), "");
    EXPECT_TRUE(stateOf(opened.p->main) == replayed);
}

TEST(ExperimentRecord, ADemonstrationCanBeStoppedAtAnyTime) {
    Simulator s;
    vesmora::Separacio& f = s.p->main;
    item(f, "ExperimentsDemo8").click();
    for (int i = 0; i < 30; ++i) s.menu.demoWindow().tmrDemo.fire();
    item(f, "ExperimentsAturar").click();
    EXPECT_FALSE(s.menu.demoWindow().visible());
    EXPECT_FALSE(s.menu.demoWindow().tmrDemo.enabled());
    EXPECT_FALSE(item(f, "ExperimentsAturar").enabled());
    // The scene goes on by itself again, from where the demonstration left it.
    const SceneState stopped = stateOf(f);
    ticks(f, 5);
    EXPECT_FALSE(stateOf(f) == stopped);
}

// Every proposal replayed as a demonstration ends where the file done at once ends.
TEST(ExperimentRecord, EachProposalsDemonstrationEndsWhereTheFileDoneAtOnceEnds) {
    int n = 0;
    for (const vesmora::BuiltInExperiment& b : vesmora::BuiltInExperiments()) {
        SCOPED_TRACE(b.id);
        const vesmora::Experiment e = *vesmora::parseExperiment(b.text).experiment;
        Simulator shown;
        item(shown.p->main, "ExperimentsDemo" + std::to_string(++n)).click();
        for (int i = 0; i < 100000 && shown.menu.demoWindow().tmrDemo.enabled(); ++i)
            shown.menu.demoWindow().tmrDemo.fire();
        EXPECT_EQ(shown.menu.demoWindow().lblPas.caption(), "Fi de la demostració.");
        Simulator opened;
        ASSERT_EQ(vesmora::OpenExperiment(opened.p->main, e, static_cast<int>(e.steps.size())), "");
        EXPECT_TRUE(stateOf(opened.p->main) == stateOf(shown.p->main));
    }
}

TEST(ExperimentRecord, OpeningAFileAsksTheChooserForAnExperimentAndOpensItReady) {
    TemporaryHome home;
    StandInChooser chooser;
    const vesmora::BuiltInExperiment& b = vesmora::BuiltInExperiments().at(1);
    const vesmora::Experiment e = *vesmora::parseExperiment(b.text).experiment;
    chooser.answer = writeFile(home.path(), "triat.brivanto", b.text);
    Simulator s;
    platform::resetDesktop();
    item(s.p->main, "ExperimentsObrir").click();
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].caption, "Obrir un experiment");
    EXPECT_EQ(chooser.asked[0].filterName, "Experiments");
    EXPECT_EQ(chooser.asked[0].pattern, "*.brivanto");
    EXPECT_EQ(chooser.asked[0].folder, platform::newDocumentsFolder());
    // Ready: the question is shown and the state is that of the file's set-up.
    ASSERT_EQ(platform::desktop().record.messages.size(), 1u);
    EXPECT_NE(platform::desktop().record.messages[0].find(e.question), std::string::npos);
    Simulator opened;
    ASSERT_EQ(vesmora::OpenExperiment(opened.p->main, e, e.readySteps), "");
    EXPECT_TRUE(stateOf(s.p->main) == stateOf(opened.p->main));
}

// Cancelling the chooser, or choosing a file that is not an experiment,
// leaves the experiment under way as it was, a demonstration going on.
TEST(ExperimentRecord, AChooserCancelledOrABadFileChosenChangesNothing) {
    TemporaryHome home;
    StandInChooser chooser;
    const struct {
        const char* name;
        std::optional<std::string> text;
        size_t messages;
    } cases[] = {{"cancelled", std::nullopt, 0}, {"not an experiment", "Aixo no es un experiment\n", 1}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        Simulator s;
        item(s.p->main, "ExperimentsDemo2").click();
        ASSERT_TRUE(item(s.p->main, "ExperimentsAturar").enabled());
        chooser.answer = c.text ? std::optional(writeFile(home.path(), "mal.brivanto", *c.text)) : std::nullopt;
        const SceneState before = stateOf(s.p->main);
        platform::resetDesktop();
        item(s.p->main, "ExperimentsObrir").click();
        EXPECT_EQ(platform::desktop().record.messages.size(), c.messages);
        EXPECT_TRUE(stateOf(s.p->main) == before);
        EXPECT_TRUE(item(s.p->main, "ExperimentsAturar").enabled());
    }
}

// A file chosen while a demonstration plays ends the demonstration.
TEST(ExperimentRecord, AFileChosenDuringADemonstrationEndsIt) {
    TemporaryHome home;
    StandInChooser chooser;
    chooser.answer = writeFile(home.path(), "triat.brivanto", vesmora::BuiltInExperiments().at(0).text);
    Simulator s;
    item(s.p->main, "ExperimentsDemo2").click();
    item(s.p->main, "ExperimentsObrir").click();
    EXPECT_FALSE(item(s.p->main, "ExperimentsAturar").enabled());
    EXPECT_FALSE(s.menu.demoWindow().tmrDemo.enabled());
}

// Where no chooser is in place (the runners), the menu has no such command.
TEST(ExperimentRecord, WithoutAChooserThereIsNoOpenCommand) {
    // The test programs install the desktop's services, its chooser among
    // them; the tests of this program that choose put a stand-in in place.
    platform::setFileChooser(nullptr);
    Simulator s;
    EXPECT_EQ(s.p->main.menuBar().find("ExperimentsObrir"), nullptr);
}
