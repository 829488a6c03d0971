// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the memory benchmark (peaks.sh): a Qt program that shows
// one maximised empty window and ends after the seconds given (3 unless told).
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.showMaximized();
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
