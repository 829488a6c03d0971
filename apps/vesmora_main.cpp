// SPDX-License-Identifier: GPL-3.0-or-later
// Vesmora, the simulator: builds the program on the model and shows it with Qt.
#include <QApplication>
#include <filesystem>
#include <string>

#include "platform/desktop/DesktopServices.h"
#include "platform/qt/QtDesktop.h"
#include "platform/system/Deferred.h"
#include "platform/system/MemoryUse.h"
#include "platform/system/Programs.h"
#include "platform/system/WindowFunctions.h"
#include "simulator/app/Program.h"
#include "simulator/experiment/ExperimentsMenu.h"

int main(int argc, char** argv) {
    platform::keepLargeBlocksApart();
    platform::ensureRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vesmora");
    platform::qt::installDesktop();
    platform::desktop::installServices();

    vesmora::Program program;
    vesmora::ExperimentsMenu experiments(program, {});
    // An experiment file given on the command line (a double click on it) opens ready.
    const std::string experiment = argc > 1 ? argv[1] : "";
    program.afterMainShown = [&experiments, experiment] {
        experiments.programStarted();
        if (!experiment.empty()) experiments.openFileReady(experiment);
    };
    // A copy already running opens the file instead, once it has answered.
    program.whenAnotherRuns = [experiment] {
        if (!experiment.empty())
            platform::HandFileToInstance("Vesmora", std::filesystem::absolute(experiment).lexically_normal().string());
    };
    program.guard()->onOpenFile = [&experiments](const std::string& path) {
        platform::runLater([&experiments, path] { experiments.openFileReady(path); });
        return true;
    };
    platform::qt::Binding binding;
    platform::view::bindWindows(binding, program.windows());
    binding.show(experiments.demoWindow());
    program.start();
    return QApplication::exec();
}
