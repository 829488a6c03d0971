#pragma once
#include <string>

#include "ControlPantalla.h"
#include "Models.h"
#include "Module.h"
#include "Optim_Boles.h"
#include "Paths.h"

namespace lumaret {

// The launcher as a whole: its program-wide values and its three windows,
// each opening the next: start-up, calibration, title.
class Program {
public:
    // An empty calibration path means the platform's place for that file.
    explicit Program(std::string calibrationPath = "", std::string simulatorPath = kSimulatorPath);

    Module module;
    ControlPantalla startup;
    Optim_Boles calibration;
    Models title;

    // Shows the start-up window; the rest follows from its first tick.
    void start() { startup.showWindow(); }
};

}  // namespace lumaret
