// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator driven by a script: its options, commands and dump, on any
// front (the model alone, or the Qt binding for the real program's look).
#include <string>

namespace headless {

class Front;

// Runs the simulator on `front` with the command line of a runner named `me`;
// the exit status.
int runVesmora(const std::string& me, int argc, char** argv, Front& front);

}  // namespace headless
