// SPDX-License-Identifier: GPL-3.0-or-later
// The page's program: the launcher Lumaret and the simulator Vesmora in one
// WebAssembly module, shown by the browser binding. The launcher opens first
// (or the simulator, for a page opened at #simulador); starting the simulator
// opens it in the same page, and ending it brings the launcher back.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "launcher/Program.h"
#include "platform/system/Deferred.h"
#include "platform/system/Programs.h"
#include "platform/system/UserFiles.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/FontSource.h"
#include "platform/web/Binding.h"
#include "platform/web/KeptForTheDay.h"
#include "platform/web/Services.h"
#include "simulator/app/Program.h"
#include "simulator/app/Tick.h"
#include "simulator/experiment/ExperimentsMenu.h"
#include "simulator/window/Documents.h"

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(double, js_viewportWidth, (), { return Brivanto.dom.viewportWidth(); });
EM_JS(double, js_viewportHeight, (), { return Brivanto.dom.viewportHeight(); });
EM_JS(double, js_pixelRatio, (), { return Brivanto.dom.pixelRatio(); });
EM_JS(int, js_startsWithSimulator, (), { return Brivanto.host.startsWithSimulator() ? 1 : 0; });
EM_JS(void, js_programEnded, (), { Brivanto.host.programEnded(); });
EM_JS(void, js_simulatorShown, (int shown), { Brivanto.host.simulatorShown(!!shown); });
EM_JS(void, js_simulatorReady, (), { BrivantoExperiments.simulatorReady(); });
EM_JS(void, js_pickExperiment, (), { BrivantoExperiments.pick(); });
EM_JS(void, js_copyExperimentLink, (const char* path), { BrivantoExperiments.copyLink(UTF8ToString(path)); });
// clang-format on

namespace {

using platform::web::Binding;

// The page's own file system: the shipped folder is /app/Arxius_models, the
// calibration that lives on between visits is in /persist, and the pupil's
// notes are the simulator's own copy in the user's data folder, as on the
// desktop (notesPath).
const char* const kAppFolder = "/app";
const char* const kCalibrationPath = "/persist/Optim_boles.txt";
const char* const kCalibrationKey = "brivanto.calibratge";
// The count of the day's last calibration: a later visit or reload of the
// same page that day starts without calibrating again.
const char* const kCalibrationOfTheDayKey = "brivanto.calibratge-del-dia";
const char* const kNotesKey = "brivanto.notes";
const char* const kNoPrograms = "Des del navegador no es poden obrir altres programes.";

std::unique_ptr<lumaret::Program> launcher;
std::unique_ptr<vesmora::Program> simulator;
std::unique_ptr<vesmora::ExperimentsMenu> experiments;
std::string notesPath;
std::string notesKey;  // kNotesKey of this page alone

// The experiment's text goes to the page through a file of the module.
const char* const kExperimentPath = "/tmp/experiment.brivanto";

void copyExperimentLink(const std::string& text) {
    if (FILE* f = std::fopen(kExperimentPath, "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
        js_copyExperimentLink(kExperimentPath);
    }
}

void startSimulator() {
    simulator = std::make_unique<vesmora::Program>(false, kCalibrationPath);
    // A saved experiment is offered as a download; the page picks files and copies links.
    experiments = std::make_unique<vesmora::ExperimentsMenu>(
        *simulator, [](const std::string& path) { platform::web::offerDownload(path); },
        vesmora::ExperimentsMenu::PageCommands{js_pickExperiment, copyExperimentLink});
    simulator->afterMainShown = [] {
        experiments->programStarted();
        js_simulatorReady();
    };
    Binding& b = Binding::instance();
    platform::view::bindWindows(b, simulator->windows());
    b.show(experiments->demoWindow());
    simulator->start();
    js_simulatorShown(1);
}

// A count kept today that is not a whole number a calibration ends at makes
// the launcher calibrate as usual.
void useCalibrationOfTheDay(lumaret::Program& p) {
    if (const auto kept = platform::web::keptForToday(kCalibrationOfTheDayKey)) {
        char* end = nullptr;
        const long count = std::strtol(kept->c_str(), &end, 10);
        if (!kept->empty() && *end == '\0' && count > 0 && count < 1000) p.useKeptCalibration(static_cast<int>(count));
    }
    p.onCalibrated = [](int count) { platform::web::keepForToday(kCalibrationOfTheDayKey, std::to_string(count)); };
}

void startLauncher() {
    launcher = std::make_unique<lumaret::Program>(kCalibrationPath);
    useCalibrationOfTheDay(*launcher);
    platform::view::bindWindows(Binding::instance(), launcher->windows());
    launcher->start();
}

// Ending the simulator takes it off the page and brings the launcher back
// where it was (or starts it, when the page opened on the simulator); ending
// the launcher ends the page's program.
void endProgram() {
    Binding& b = Binding::instance();
    if (simulator) {
        b.release(experiments->demoWindow());
        platform::view::releaseWindows(b, simulator->windows());
        experiments.reset();
        simulator.reset();
        platform::setPointer(platform::Pointer::Default);
        js_simulatorShown(0);
        if (launcher)
            launcher->title.activate();
        else
            startLauncher();
        return;
    }
    if (launcher) {
        platform::view::releaseWindows(b, launcher->windows());
        launcher.reset();
    }
    js_programEnded();
}

// What the page sends: a file picked or dropped, or the experiment of a link,
// written to kExperimentPath (nothing when the file is too big to be one).
extern "C" {

EMSCRIPTEN_KEEPALIVE void brivanto_open_experiment(double declaredBytes) {
    if (!experiments) return;
    std::string text;
    if (declaredBytes <= static_cast<double>(vesmora::kMostExperimentBytes))
        platform::web::readWholeFile(kExperimentPath, text);
    experiments->openTextReady(text, declaredBytes);
    Binding::instance().flush();
}

EMSCRIPTEN_KEEPALIVE void brivanto_broken_experiment_link() {
    if (!experiments) return;
    experiments->tellBrokenLink();
    Binding::instance().flush();
}

}  // extern "C"

bool startByPath(const std::string& path, std::string* error) {
    if (path.size() >= 7 && path.compare(path.size() - 7, 7, "Vesmora") == 0 && !simulator) {
        // Started once the launcher's command is over, as a program of its own would be.
        Binding::instance().later(startSimulator);
        return true;
    }
    if (error) *error = kNoPrograms;
    return false;
}

void openByPath(const std::string& path, platform::OpenFailed) {
    if (!notesPath.empty() && path == notesPath)
        platform::web::openNotes(path, notesKey);
    else
        platform::web::offerDownload(path);
}

}  // namespace

int main() {
    mkdir("/persist", 0700);
    if (chdir(kAppFolder) != 0) return 1;
    platform::web::installServices([] { Binding::instance().later(endProgram); });
    platform::web::keepInStorage(kCalibrationPath, kCalibrationKey);
    // The notes are kept where the simulator makes its copy of them; when the
    // storage has none, the copy is started from the shipped file as usual.
    std::string dataFolder;
    if (platform::userDataFolder(dataFolder)) {
        notesPath = dataFolder + "/" + vesmora::kNotesFile;
        notesKey = platform::web::pageKey(kNotesKey);
        platform::web::keepInStorage(notesPath, notesKey, true);
        platform::web::adoptSharedEntry(kNotesKey, notesKey);
    }
    // The fonts the page carries, where the model measures its texts.
    platform::setFontSource([](const std::string& file) {
        std::string bytes;
        if (file.find('/') != std::string::npos || !platform::web::readWholeFile("/fonts/" + file, bytes))
            return std::vector<unsigned char>{};
        return std::vector<unsigned char>(bytes.begin(), bytes.end());
    });
    platform::setTaskPoster([](platform::Task task) { Binding::instance().later(std::move(task)); });
    platform::setDefaultProgramStarter(startByPath);
    platform::setDefaultDocumentOpener(openByPath);
    platform::setProgramStarter(startByPath);
    platform::setDocumentOpener(openByPath);
    Binding::instance().viewport(js_viewportWidth(), js_viewportHeight(), js_pixelRatio());
    if (js_startsWithSimulator())
        startSimulator();
    else
        startLauncher();
    Binding::instance().flush();
    return 0;
}
