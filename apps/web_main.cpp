// SPDX-License-Identifier: GPL-3.0-or-later
// The page's program: the launcher Lumaret and the simulator Vesmora in one
// WebAssembly module, shown by the browser binding. The launcher opens first
// (or the simulator, for a page opened at #simulador); starting the simulator
// opens it in the same page, and ending it brings the launcher back.
#include <emscripten.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>
#include <string>

#include "bench/bench_support.h"
#include "launcher/Program.h"
#include "platform/model/Desktop.h"
#include "platform/model/FontSource.h"
#include "platform/model/Screen.h"
#include "platform/system/Deferred.h"
#include "platform/system/Programs.h"
#include "platform/system/UserFiles.h"
#include "platform/web/Binding.h"
#include "platform/web/Services.h"
#include "simulator/app/Program.h"
#include "simulator/app/Tick.h"
#include "simulator/window/Documents.h"

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(double, js_viewportWidth, (), { return Brivanto.dom.viewportWidth(); });
EM_JS(double, js_viewportHeight, (), { return Brivanto.dom.viewportHeight(); });
EM_JS(double, js_pixelRatio, (), { return Brivanto.dom.pixelRatio(); });
EM_JS(int, js_startsWithSimulator, (), { return Brivanto.host.startsWithSimulator() ? 1 : 0; });
EM_JS(void, js_programEnded, (), { Brivanto.host.programEnded(); });
EM_JS(void, js_simulatorShown, (int shown), { Brivanto.host.simulatorShown(!!shown); });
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
const char* const kNotesKey = "brivanto.notes";
const char* const kNoPrograms = "Des del navegador no es poden obrir altres programes.";

std::unique_ptr<lumaret::Program> launcher;
std::unique_ptr<vesmora::Program> simulator;
std::string notesPath;
std::string notesKey;  // kNotesKey of this page alone

void bindLauncher() {
    Binding& b = Binding::instance();
    b.bind(launcher->startup);
    b.bind(launcher->calibration);
    b.bind(launcher->title);
}

void bindSimulator() {
    Binding& b = Binding::instance();
    b.bind(simulator->startup);
    b.bind(simulator->main);
    b.bind(simulator->main.Ajuda);
}

void startSimulator() {
    simulator = std::make_unique<vesmora::Program>(false, kCalibrationPath);
    bindSimulator();
    simulator->start();
    js_simulatorShown(1);
}

void startLauncher() {
    launcher = std::make_unique<lumaret::Program>(kCalibrationPath);
    bindLauncher();
    launcher->start();
}

// Ending the simulator takes it off the page and brings the launcher back
// where it was (or starts it, when the page opened on the simulator); ending
// the launcher ends the page's program.
void endProgram() {
    Binding& b = Binding::instance();
    if (simulator) {
        b.unbind(simulator->main.Ajuda);
        b.unbind(simulator->main);
        b.unbind(simulator->startup);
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
        b.unbind(launcher->title);
        b.unbind(launcher->calibration);
        b.unbind(launcher->startup);
        launcher.reset();
    }
    js_programEnded();
}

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

// The benchmark of the page (make bench-web): the simulator's main tick with
// the largest block dissolved, as the native benchmark BM_TickWith343DissolvedParticles
// runs it, in microseconds a tick. The page's own screen is put back after.
EMSCRIPTEN_KEEPALIVE extern "C" double brivanto_bench_tick(int ticks) {
    const platform::ScreenInfo shown = platform::screen();
    double micros = 0;
    {
        auto p = bench_support::releasedLargestBlock(1);
        vesmora::Separacio& f = p->main;
        for (int i = 0; i < 50; ++i) {
            vesmora::tmrRellotge_Timer(f);
            f.Caja.repainted();
        }
        const double start = emscripten_get_now();
        for (int i = 0; i < ticks; ++i) {
            vesmora::tmrRellotge_Timer(f);
            f.Caja.repainted();
        }
        micros = (emscripten_get_now() - start) * 1000.0 / ticks;
    }
    platform::screen() = shown;
    return micros;
}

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
