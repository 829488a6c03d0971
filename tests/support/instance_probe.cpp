// SPDX-License-Identifier: GPL-3.0-or-later
// A small program for the single-instance tests. Modes:
//   first  CLASS   shows a window, minimises it, and reports when another
//                  start restores and raises it;
//   second CLASS   a later start: finds the first one's window, restores and
//                  raises it, and ends;
//   find   CLASS TITLE  prints the handle of that window (0 when none).
#include <QApplication>
#include <QTimer>
#include <cstdio>

#include "platform/desktop/DesktopServices.h"
#include "platform/qt/QtDesktop.h"
#include "platform/system/WindowFunctions.h"
#include "platform/toolkit/Window.h"

namespace {

constexpr const char* kTitle = "Mètodes de separació";

int runFirst(platform::InstanceGuard& guard, platform::Window& w) {
    platform::qt::Binding binding;
    binding.bind(w);
    w.showWindow();
    w.minimize();
    std::printf("first ready\n");
    std::fflush(stdout);
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        if (w.lastRequest() == platform::Window::Request::Activate) {
            std::printf("first raised %s\n", w.state() == platform::WindowState::Minimized ? "minimised" : "restored");
            std::fflush(stdout);
            QCoreApplication::exit(0);
        }
    });
    poll.start(20);
    QTimer::singleShot(20000, [] { QCoreApplication::exit(2); });
    (void)guard;
    return QApplication::exec();
}

int runSecond(const std::string& className) {
    const platform::WindowHandle h = platform::FindWindowA(className, kTitle);
    const bool iconic = platform::IsIconic(h);
    if (iconic) platform::ShowWindow(h, platform::SW_RESTORE);
    const bool raised = platform::SetForegroundWindow(h);
    std::printf("second found=%d iconic=%d raised=%d\n", h != 0, iconic, raised);
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    platform::desktop::installServices();
    if (argc < 3) return 64;
    const std::string mode = argv[1], className = argv[2];
    if (mode == "find") {
        std::printf("%lld\n", static_cast<long long>(platform::FindWindowA(className, argc > 3 ? argv[3] : kTitle)));
        return 0;
    }
    platform::InstanceGuard guard(className);
    platform::Window w("Probe");
    w.setCaption(kTitle);
    w.load();
    guard.registerWindow(w);
    const bool another = guard.anotherInstanceRunning();
    if (mode == "first") return another ? 3 : runFirst(guard, w);
    if (mode == "second") return another ? runSecond(className) : 4;
    return 64;
}
