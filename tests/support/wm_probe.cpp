// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the simulator as it starts, on the X display of its environment where
// a window manager runs, then has the main window restored from maximised and
// minimised and brought back, and writes as JSON where the window manager put
// it each time: the available area and the window's frame.
//   wm_probe
#include <QApplication>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <QThread>
#include <QWindow>
#include <cstdio>
#include <functional>

#include "platform/desktop/DesktopServices.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "simulator/app/Program.h"

namespace {

QJsonObject rectJson(const QRect& r) { return {{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}}; }

// Runs the event loop until `done` holds, for at most 30 seconds (a window
// manager answers in its own time).
bool waitUntil(const std::function<bool()>& done) {
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > 30000) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
        QThread::msleep(10);
    }
    return true;
}

// The frame once the window manager has framed the window and it has kept
// still for a moment.
QRect settledFrame(QWidget& w) {
    QRect last = w.frameGeometry();
    for (int still = 0; still < 20;) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
        still = w.frameGeometry() == last ? still + 1 : 0;
        last = w.frameGeometry();
    }
    return last;
}

bool framed(QWidget& w) { return w.windowHandle() && w.windowHandle()->frameMargins().top() > 0; }

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "xcb");
    QApplication app(argc, argv);
    platform::qt::installDesktop();
    platform::desktop::installServices();
    vesmora::Program program(false, "/nonexistent/Optim_boles.txt");
    platform::qt::Binding binding;
    binding.bind(program.startup);
    platform::qt::WindowWidget& main = binding.bind(program.main);
    program.start();
    QJsonObject out;
    out["available"] = rectJson(QGuiApplication::primaryScreen()->availableGeometry());
    if (!waitUntil([&] { return main.isVisible() && main.isMaximized() && framed(main); })) return 2;
    const QRect maximised = settledFrame(main);
    out["maximised"] = rectJson(maximised);
    // The desktop's restore button.
    main.setWindowState(Qt::WindowNoState);
    if (!waitUntil([&] { return !main.isMaximized() && main.frameGeometry() != maximised; })) return 3;
    const QRect restored = settledFrame(main);
    out["restored"] = rectJson(restored);
    out["restoredState"] = static_cast<int>(program.main.state());
    // Minimised from there and back: as it was.
    main.setWindowState(Qt::WindowMinimized);
    if (!waitUntil([&] { return main.isMinimized(); })) return 4;
    main.setWindowState(Qt::WindowNoState);
    main.activateWindow();
    if (!waitUntil([&] { return !main.isMinimized() && main.isVisible(); })) return 5;
    out["back"] = rectJson(settledFrame(main));
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
