// Lumaret, the launcher.
#include <QApplication>

#include "platform/model/Programs.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    std::string error;
    return platform::startProgram("Arxius_models/Vesmora", &error) ? 0 : 1;
}
