// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's script runner on the Qt binding: the same options, commands
// and dump as vesmora-headless, with the pictures taken from the real
// widgets on an offscreen screen, for the documents and the screenshots.
#include "apps/pictures/QtFront.h"
#include "platform/headless/VesmoraScript.h"

int main(int argc, char** argv) {
    pictures::QtFront front(argc, argv);
    return headless::runVesmora("vesmora-pictures", argc, argv, front);
}
