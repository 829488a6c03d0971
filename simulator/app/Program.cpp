// SPDX-License-Identifier: GPL-3.0-or-later
#include "Program.h"

#include "Commands.h"
#include "platform/system/Programs.h"
#include "simulator/app/Startup.h"

namespace vesmora {

Program::Program(bool singleInstance, std::string calibrationPath)
    : startup(world, calibrationPath.empty() ? platform::calibrationFilePath() : std::move(calibrationPath)),
      main(world) {
    if (singleInstance) guard_ = std::make_unique<platform::InstanceGuard>("Vesmora");
    ConnectCommands(main);
    main.onLoad = [this] {
        mainLoaded_ = LoadSeparacio(main, guard_.get());
        if (!mainLoaded_ && whenAnotherRuns) whenAnotherRuns();
    };
    startup.showMainWindow = [this] {
        main.load();
        if (!mainLoaded_) return;
        main.showWindow();
        if (afterMainShown) afterMainShown();
    };
}

void Program::start() { startup.showWindow(); }

}  // namespace vesmora
