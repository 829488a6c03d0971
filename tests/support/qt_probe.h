// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the probes that show the programs through the Qt binding share: an
// offscreen screen of a given size, the simulator's windows bound and started,
// and rectangles as JSON.
#include <unistd.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QJsonObject>
#include <QRect>
#include <QThread>
#include <filesystem>
#include <fstream>
#include <string>

#include "platform/qt/WindowWidget.h"
#include "simulator/app/Program.h"

namespace testing_support {

inline QJsonObject rectJson(const QRect& r) {
    return {{"x", r.x()}, {"y", r.y()}, {"w", r.width()}, {"h", r.height()}};
}

// Makes the offscreen platform show one screen of WIDTH x HEIGHT at 96 dpi,
// from a configuration file that `probe` names; returns the file, which the
// caller removes once the application has read it.
inline std::string useOffscreenScreen(const char* width, const char* height, const std::string& probe) {
    const std::string config =
        (std::filesystem::temp_directory_path() / (probe + "_" + std::to_string(getpid()) + ".json")).string();
    std::ofstream out(config);
    out << R"({"screens": [{"name": "probe", "x": 0, "y": 0, "width": )" << width << R"(, "height": )" << height
        << R"(, "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})";
    out.close();
    qputenv("QT_QPA_PLATFORM", QByteArray("offscreen:configfile=") + QByteArray::fromStdString(config));
    return config;
}

// Lets the program and, on a real X server (`onX11`), the window manager
// answer what was just asked of them: the posted events delivered, and on X
// 600 ms more for the window manager's frames and moves.
inline void settle(bool onX11) {
    QElapsedTimer t;
    t.start();
    const int ms = onX11 ? 600 : 0;
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        if (onX11) QThread::msleep(10);
    } while (t.elapsed() < ms);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

// The platform a probe shows on: the X display of its environment (`onX11`)
// or an offscreen screen of WIDTH x HEIGHT; returns the offscreen screen's
// configuration file (empty on X), which the caller removes once the
// application has read it.
inline std::string useProbeScreen(bool onX11, const char* width, const char* height, const std::string& probe) {
    if (!onX11) return useOffscreenScreen(width, height, probe);
    qputenv("QT_QPA_PLATFORM", "xcb");
    return {};
}

// The simulator with no calibration, its start-up, main and help windows
// bound, past its start-up window.
struct ShownSimulator {
    vesmora::Program program{false, "/nonexistent/Optim_boles.txt"};
    platform::qt::Binding binding;
    platform::qt::WindowWidget& main = bindStartupThenMain();
    platform::qt::WindowWidget& help = binding.bind(program.main.Ajuda);

    ShownSimulator() {
        program.start();
        program.startup.Timer1.fire();
    }

private:
    platform::qt::WindowWidget& bindStartupThenMain() {
        binding.bind(program.startup);
        return binding.bind(program.main);
    }
};

}  // namespace testing_support
