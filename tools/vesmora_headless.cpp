// Runs the simulator without showing a window.
#include <QApplication>
#include <iostream>

#include "platform/qt/QtDesktop.h"
#include "simulator/core/Program.h"

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vesmora::Program program(false);
    program.start();
    program.startup.Timer1.fire();
    std::cout << (program.mainLoaded() ? "loaded" : "not loaded") << "\n";
    return 0;
}
