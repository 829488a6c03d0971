// SPDX-License-Identifier: GPL-3.0-or-later
// Runs the launcher on its own code with no window shown and no toolkit,
// driven by a list of commands: for checks of its windows' layout per screen
// class, of the calibration on a scripted clock and of the file it writes.
#include "platform/headless/Front.h"
#include "platform/headless/LumaretScript.h"

int main(int argc, char** argv) {
    headless::ModelFront front;
    return headless::runLumaret("lumaret-headless", argc, argv, front);
}
