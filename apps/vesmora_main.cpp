// SPDX-License-Identifier: GPL-3.0-or-later
// Vesmora, the simulator: builds the program on the model and shows it with Qt.
#include <QApplication>

#include "platform/desktop/DesktopServices.h"
#include "platform/qt/QtDesktop.h"
#include "platform/system/Programs.h"
#include "simulator/app/Program.h"

int main(int argc, char** argv) {
    platform::ensureRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Vesmora");
    platform::qt::installDesktop();
    platform::desktop::installServices();

    vesmora::Program program;
    platform::qt::Binding binding;
    platform::view::bindWindows(binding, program.windows());
    program.start();
    return QApplication::exec();
}
