// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the simulator on its own code with no window shown and no toolkit,
// driven by a list of commands: for checks of whole experiments, benchmarks
// and bug reports. `--help` tells the commands.
#include "platform/headless/Front.h"
#include "platform/headless/VesmoraScript.h"

int main(int argc, char** argv) {
    headless::ModelFront front;
    return headless::runVesmora("vesmora-headless", argc, argv, front);
}
