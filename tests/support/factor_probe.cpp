// SPDX-License-Identifier: GPL-3.0-or-later
// Shows the simulator's main window and help window, or the launcher's title
// window, through the Qt binding on an offscreen screen of a given size, and
// writes as JSON what the binding made of them: the display factor, the
// client area and where each control of the window lies in it.
//   factor_probe WIDTH HEIGHT vesmora|lumaret
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
#include <cstdio>
#include <filesystem>
#include <string>

#include "launcher/Program.h"
#include "platform/desktop/DesktopServices.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "platform/toolkit/Screen.h"
#include "simulator/app/Program.h"
#include "tests/support/qt_probe.h"

namespace {

using testing_support::rectJson;

// What a pupil sees of each control: a borderless panel in the window's own
// colour shows only its controls.
void addControls(platform::qt::WindowWidget& w, const platform::Container& c, QJsonArray& out) {
    for (const platform::Control* child : c.children()) {
        QWidget* widget = w.widgetFor(*child);
        if (!widget || child->width() <= 0 || child->height() <= 0) continue;
        if (child->kind() == platform::ControlKind::PictureBox && !child->border() &&
            child->backColor() == w.model().backColor()) {
            addControls(w, static_cast<const platform::Container&>(*child), out);
            continue;
        }
        // What its parent does not cut off.
        QRect shown(widget->mapTo(w.centralWidget(), QPoint(0, 0)), widget->size());
        if (widget->parentWidget() != w.centralWidget())
            shown &=
                QRect(widget->parentWidget()->mapTo(w.centralWidget(), QPoint(0, 0)), widget->parentWidget()->size());
        QJsonObject o = rectJson(shown);
        o["name"] = QString::fromStdString(child->name());
        o["visible"] = child->visible();
        out.append(o);
    }
}

QJsonObject windowJson(platform::qt::WindowWidget& w) {
    QJsonArray controls;
    addControls(w, w.model(), controls);
    return {{"factor", w.displayFactor()},
            {"extentW", w.layoutExtent().width()},
            {"edgeMargin", w.model().edgeMargin() / 15.0},
            {"extentH", w.layoutExtent().height()},
            {"geometry", rectJson(w.geometry())},
            {"client", rectJson(QRect(QPoint(0, 0), w.centralWidget()->size()))},
            {"maximized", w.isMaximized()},
            {"controls", controls}};
}

void settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 4) return 1;
    const std::string config = testing_support::useOffscreenScreen(argv[1], argv[2], "factor_probe");
    QApplication app(argc, argv);
    std::filesystem::remove(config);
    platform::qt::installDesktop();
    platform::desktop::installServices();
    QJsonObject result;
    result["available"] = rectJson(QGuiApplication::primaryScreen()->availableGeometry());
    result["devicePixelRatio"] = QGuiApplication::primaryScreen()->devicePixelRatio();
    if (std::string(argv[3]) == "vesmora") {
        testing_support::ShownSimulator shown;
        vesmora::Program& program = shown.program;
        platform::qt::WindowWidget& main = shown.main;
        platform::qt::WindowWidget& help = shown.help;
        settle();
        result["screenScale"] = program.world.ScreenScale;
        result["main"] = windowJson(main);
        program.main.mnuAjuda.click();
        settle();
        QJsonObject h = windowJson(help);
        h["frame"] = rectJson(help.frameGeometry());
        result["help"] = h;
        program.main.SCristalitzacio.click();
        settle();
        result["crystallization"] = windowJson(main);
    } else {
        lumaret::Program program("/nonexistent/dir/Optim_boles.txt");
        platform::qt::Binding binding;
        binding.bind(program.startup);
        binding.bind(program.calibration);
        platform::qt::WindowWidget& title = binding.bind(program.title);
        program.start();
        program.startup.Timer1.fire();
        program.calibration.hideWindow();
        program.title.showWindow();
        settle();
        result["screenScale"] = program.module.ScreenScale;
        result["title"] = windowJson(title);
    }
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
