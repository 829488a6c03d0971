// SPDX-License-Identifier: GPL-3.0-or-later
// Lumaret, the launcher: builds its windows on the model and shows them with Qt.
#include <QApplication>

#include "launcher/Program.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/qt/QtDesktop.h"
#include "platform/system/MemoryUse.h"
#include "platform/system/Programs.h"

int main(int argc, char** argv) {
    platform::keepLargeBlocksApart();
    platform::ensureRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lumaret");
    platform::qt::installDesktop();
    platform::desktop::installServices();

    // A second start brings the running launcher to the front and ends.
    lumaret::Program program("", lumaret::kSimulatorPath, true);
    platform::qt::Binding binding;
    platform::view::bindWindows(binding, program.windows());
    if (!program.start()) return 0;
    return QApplication::exec();
}
