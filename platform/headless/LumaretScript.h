// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The launcher driven by a script: its options, commands and dump, on any front.
#include <string>

namespace headless {

class Front;

// Runs the launcher on `front` with the command line of a runner named `me`;
// the exit status.
int runLumaret(const std::string& me, int argc, char** argv, Front& front);

}  // namespace headless
