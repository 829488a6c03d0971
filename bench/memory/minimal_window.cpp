// SPDX-License-Identifier: GPL-3.0-or-later
// The yardstick of the memory benchmark (peaks.sh): the least a Qt program
// that shows what ours show needs. One window covering the screen's available
// area, as the programs' maximised windows do (where no window manager
// maximises it, it takes that area itself, as they do), with a line of text
// painted in it, so that the fonts and the text engine are loaded as they are
// by any window with a caption; it ends after the seconds given (3 unless told).
#include <QApplication>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <algorithm>
#include <cstdlib>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(new QLabel(QStringLiteral("Finestra mínima"), &window));
    window.setGeometry(QApplication::primaryScreen()->availableGeometry());
    window.showMaximized();
    const int seconds = argc > 1 ? std::max(1, std::atoi(argv[1])) : 3;
    QTimer::singleShot(seconds * 1000, &app, &QApplication::quit);
    return app.exec();
}
