// Lumaret, the launcher: builds its windows on the model and shows them with Qt.
#include <QApplication>

#include "launcher/Program.h"
#include "platform/system/Programs.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/qt/QtDesktop.h"

int main(int argc, char** argv) {
    platform::ensureRuntimeFolder();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Lumaret");
    platform::qt::installDesktop();
    platform::desktop::installServices();

    lumaret::Program program;
    platform::qt::Binding binding;
    binding.bind(program.startup);
    binding.bind(program.calibration);
    binding.bind(program.title);
    program.start();
    return QApplication::exec();
}
