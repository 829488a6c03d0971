// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentsMenu.h"

#include <filesystem>

#include "BuiltInExperiments.h"
#include "OpenExperiment.h"
#include "platform/system/FileChooser.h"
#include "platform/system/Random.h"
#include "platform/system/WordProcessor.h"
#include "platform/toolkit/Desktop.h"
#include "simulator/app/Program.h"

namespace vesmora {

namespace {

const char* const kMenuTitle = "Experiments";

Experiment builtIn(const BuiltInExperiment& b) { return *parseExperiment(b.text).experiment; }

// "2. Es dissol més sòlid si n'hi posem més?": the number of the proposal and its title.
std::string captionOf(const BuiltInExperiment& b, const Experiment& e) {
    const std::string id = b.id;
    const std::string title = e.title.substr(0, e.title.find(" ("));
    return id.substr(0, id.find('_')) + ". " + title;
}

}  // namespace

ExperimentsMenu::ExperimentsMenu(Program& p, Saved saved, PageCommands page)
    : p_(p),
      saved_(std::move(saved)),
      page_(std::move(page)),
      recorder_(p.main),
      demonstration_(p.main, demo_),
      menu_(p.main.menuBar().add("mnuExperiments", "E&xperiments")) {
    addProposals();
    addDemonstrationCommands();
    // The page has its own picker; the desktop asks its chooser, where it has one.
    if (page_.openFile)
        menu_.add("ExperimentsObrir", "&Obrir un fitxer...").onClick = page_.openFile;
    else if (platform::hasFileChooser())
        menu_.add("ExperimentsObrir", "&Obrir un fitxer...").onClick = [this] { chooseAndOpen(); };
    platform::MenuItem& save = menu_.add("ExperimentsDesar", "&Desar el que s'ha fet");
    save.onClick = [this] { this->save(); };
    if (page_.copyLink)
        menu_.add("ExperimentsEnllac", "Copiar l'&enllaç del que s'ha fet").onClick = [this] {
            page_.copyLink(experimentText(recorder_.recorded()));
        };
    updateCommands();
}

void ExperimentsMenu::addProposals() {
    platform::MenuItem& ready = menu_.add("ExperimentsPreparat", "Obrir &preparat");
    platform::MenuItem& demo = menu_.add("ExperimentsDemo", "&Demostració");
    int n = 0;
    for (const BuiltInExperiment& b : BuiltInExperiments()) {
        const Experiment e = builtIn(b);
        const std::string number = std::to_string(++n);
        ready.add("ExperimentsPreparat" + number, "&" + captionOf(b, e)).onClick = [this, e] {
            demonstration_.stop();
            OpenExperimentReady(p_.main, e, [this, e] { cleanStartOf(e); });
            updateCommands();
        };
        demo.add("ExperimentsDemo" + number, "&" + captionOf(b, e)).onClick = [this, e] {
            if (const std::string why = demonstration_.start(e, [this, e] { cleanStartOf(e); }); !why.empty())
                platform::messageBox(why, "Demostració");
            updateCommands();
        };
    }
}

void ExperimentsMenu::addDemonstrationCommands() {
    play_ = &menu_.add("ExperimentsReproduir", "&Reproduir la demostració");
    pause_ = &menu_.add("ExperimentsPausa", "P&ausa");
    step_ = &menu_.add("ExperimentsPas", "&Un pas");
    stop_ = &menu_.add("ExperimentsAturar", "A&turar la demostració");
    play_->onClick = [this] { demonstration_.play(); };
    pause_->onClick = [this] { demonstration_.pause(); };
    step_->onClick = [this] { demonstration_.oneStep(); };
    stop_->onClick = [this] { demonstration_.stop(); };
    demonstration_.onStateChange = [this] { updateCommands(); };
}

void ExperimentsMenu::updateCommands() {
    play_->setEnabled(demonstration_.active() && !demonstration_.playing());
    pause_->setEnabled(demonstration_.playing());
    step_->setEnabled(demonstration_.active());
    stop_->setEnabled(demonstration_.active());
}

void ExperimentsMenu::cleanStartOf(const Experiment& e) {
    recorder_.startClean(e.particlesPerSide, e.seed, e.title, e.question);
}

// The generator is seeded again with a seed of its own drawing, so that the
// recording can say which one it was.
void ExperimentsMenu::programStarted() {
    const auto seed = static_cast<uint32_t>(platform::rnd() * 16777216.0f);
    platform::random().seed(seed);
    recorder_.startClean(p_.world.ParticlesPerSide, seed, "El que s'ha fet al simulador", "");
}

// A file opened while a demonstration plays ends the demonstration first, as
// a proposal opened from the menu does; a file that cannot be read leaves both as they are.
void ExperimentsMenu::openFileReady(const std::string& path) {
    const ExperimentReading read = readExperimentFile(path);
    if (!read.experiment) return platform::messageBox(read.message, "Obrir un experiment");
    demonstration_.stop();
    const Experiment e = *read.experiment;
    OpenExperimentReady(p_.main, e, [this, e] { cleanStartOf(e); });
    updateCommands();
}

// The chooser starts in the reports' folder, where the experiments are saved.
void ExperimentsMenu::chooseAndOpen() {
    const std::optional<std::string> path = platform::chooseFileToOpen(
        {"Obrir un experiment", "Experiments", "*.brivanto", platform::newDocumentsFolder()});
    if (path) openFileReady(*path);
}

void ExperimentsMenu::openTextReady(const std::string& text, double declaredBytes) {
    const ExperimentReading read =
        declaredBytes > static_cast<double>(kMostExperimentBytes)
            ? ExperimentReading{std::nullopt, ExperimentTooBig(static_cast<std::uintmax_t>(declaredBytes))}
            : parseExperiment(text);
    if (!read.experiment) return platform::messageBox(read.message, "Obrir un experiment");
    demonstration_.stop();
    const Experiment e = *read.experiment;
    OpenExperimentReady(p_.main, e, [this, e] { cleanStartOf(e); });
}

void ExperimentsMenu::tellBrokenLink() {
    platform::messageBox(
        "L'enllaç de l'experiment està tallat o alterat i no es pot obrir. Demana'n una còpia "
        "sencera a qui te l'ha enviat o copia'l de nou.",
        "Obrir un experiment");
}

std::string ExperimentsMenu::save() {
    const std::string folder = platform::newDocumentsFolder();
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    std::string path;
    platform::FileError failure;
    if (error || !platform::writeNewFile(folder, "Experiment", "brivanto", experimentText(recorder_.recorded()), path,
                                         failure)) {
        platform::messageBox("No s'ha pogut desar l'experiment a «" + folder +
                                 "». Comprova que hi ha espai al disc i que es pot escriure en aquesta carpeta.",
                             kMenuTitle);
        return {};
    }
    if (saved_)
        saved_(path);
    else
        platform::messageBox(
            "S'ha desat l'experiment a «" + path + "». Obre'l amb un doble clic o amb «brivanto FITXER».", kMenuTitle);
    return path;
}

}  // namespace vesmora
