// SPDX-License-Identifier: GPL-3.0-or-later
// Brings the simulator to each stage a pupil reaches, opens the help there
// and writes as JSON where the help's frame lies and where every shown
// control of the main window lies and is seen (in screen coordinates); then
// opens each menu and writes the widths of its items and of their texts. On
// an offscreen screen of the given size, or with --x11 on the X display of
// its environment (a window manager running), where --shots DIR also saves a
// picture of the screen at each stage and with each menu open.
//   help_probe WIDTH HEIGHT [--x11] [--shots DIR]
#include <QApplication>
#include <QFontMetrics>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QRegion>
#include <QRegularExpression>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "platform/desktop/DesktopServices.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "simulator/app/Program.h"
#include "tests/support/qt_probe.h"

namespace {

using testing_support::rectJson;

bool onX11 = false;

// The event loop for a while: long enough on X for the window manager to
// frame and place what was shown.
void settle() { testing_support::settle(onX11); }

const char* kindName(platform::ControlKind k) {
    switch (k) {
        case platform::ControlKind::PictureBox: return "picture";
        case platform::ControlKind::Label: return "label";
        case platform::ControlKind::Button: return "button";
        case platform::ControlKind::TextBox: return "textbox";
        case platform::ControlKind::ScrollBar: return "scrollbar";
        default: return "other";
    }
}

// Every shown control of `c` as the screen shows it: what its panel does not
// cut off. A borderless panel in the window's own colour shows only its
// controls.
void addControls(platform::qt::WindowWidget& w, const platform::Container& c, const QRect& clip, QJsonArray& out) {
    for (const platform::Control* child : c.children()) {
        QWidget* widget = w.widgetFor(*child);
        if (!widget || !widget->isVisible() || child->width() <= 0 || child->height() <= 0) continue;
        const QRect shown = QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()) & clip;
        if (shown.isEmpty()) continue;
        const bool bare = child->kind() == platform::ControlKind::PictureBox && !child->border() &&
                          child->backColor() == w.model().backColor();
        if (!bare) {
            QJsonObject o = rectJson(shown);
            o["name"] = QString::fromStdString(child->name());
            o["kind"] = kindName(child->kind());
            o["enabled"] = child->enabled();
            // Less what the controls after it in its panel, drawn over it, hide.
            QRegion seen(shown);
            for (auto later = std::find(c.children().begin(), c.children().end(), child) + 1;
                 later != c.children().end(); ++later) {
                QWidget* above = w.widgetFor(**later);
                if (above && above->isVisible() && !(*later)->transparent())
                    seen -= QRect(above->mapToGlobal(QPoint(0, 0)), above->size());
            }
            QJsonArray parts;
            for (const QRect& r : seen) parts.append(rectJson(r));
            o["seen"] = parts;
            out.append(o);
        }
        if (child->kind() == platform::ControlKind::PictureBox)
            addControls(w, static_cast<const platform::Container&>(*child), shown, out);
    }
}

struct Stage {
    const char* name;
    std::function<void(vesmora::Separacio&)> reach;
    bool helpFirst = false;  // the help opened at the start, left open on the way
};

void tickUntilReleased(vesmora::Separacio& f) {
    for (int i = 0; i < 3000 && (f.SolidFalling || f.Releasing); ++i) f.tmrRellotge.fire();
}

void dissolve(vesmora::Separacio& f) {
    f.solidItem(3).click();
    f.MesclaDSolid.click();
    tickUntilReleased(f);
}

void crystallize(vesmora::Separacio& f) {
    dissolve(f);
    f.SCristalitzacio.click();
}

void filtration(vesmora::Separacio& f) {
    dissolve(f);
    f.SFiltracio.click();
}

void ticks(vesmora::Separacio& f, int n) {
    for (int i = 0; i < n; ++i) f.tmrRellotge.fire();
}

void filtering(vesmora::Separacio& f) {
    filtration(f);
    f.cmdEmbut.click();
    ticks(f, 200);
}

void heated(vesmora::Separacio& f) {
    crystallize(f);
    f.cmdEscalfa.click();
}

void evaporated(vesmora::Separacio& f) {
    heated(f);
    tickUntilReleased(f);
    f.cmdEvapora.click();
    ticks(f, 600);
}

const std::vector<Stage>& stages() {
    static const std::vector<Stage> all{
        {"start", [](vesmora::Separacio&) {}},
        {"chronometer",
         [](vesmora::Separacio& f) {
             f.solidItem(3).click();  // the tools menu opens with a solid
             f.EinesCrono.click();
         }},
        {"dissolved", dissolve},
        {"filtration", filtration},
        {"filtering", filtering},
        {"evaporation",
         [](vesmora::Separacio& f) {
             dissolve(f);
             f.SEvaporacio.click();
             ticks(f, 200);
         }},
        {"crystallization", crystallize},
        {"heated", heated},
        {"timed heating",
         [](vesmora::Separacio& f) {
             f.solidItem(3).click();
             f.EinesCrono.click();
             f.cmdIniciCrono.click();
             f.MesclaDSolid.click();
             tickUntilReleased(f);
             f.SCristalitzacio.click();
             f.cmdEscalfa.click();
         }},
        {"evaporated", evaporated},
        {"heated, help open", heated, true},
        {"filtering, help open", filtering, true},
        {"crystals",
         [](vesmora::Separacio& f) {
             evaporated(f);
             f.cmdCristal.click();
             ticks(f, 300);
         }},
    };
    return all;
}

QJsonObject probeStage(const Stage& stage, const std::string& shots) {
    testing_support::ShownSimulator shown;
    vesmora::Program& program = shown.program;
    platform::qt::WindowWidget& main = shown.main;
    platform::qt::WindowWidget& help = shown.help;
    settle();
    // As the pupil opens it: Alt+J, or F1.
    if (stage.helpFirst) {
        program.main.mnuAjuda.click();
        settle();
    }
    stage.reach(program.main);
    settle();
    if (!stage.helpFirst) {
        program.main.mnuAjuda.click();
        settle();
    }
    QJsonObject out;
    out["stage"] = stage.name;
    out["help"] = rectJson(help.frameGeometry());
    out["helpClient"] = rectJson(QRect(help.mapToGlobal(QPoint(0, 0)), help.size()));
    out["helpFactor"] = help.displayFactor();
    out["mainFactor"] = main.displayFactor();
    // The help's text box as shown, and how many lines of its text it shows.
    QWidget* text = help.widgetFor(program.main.Ajuda.txtAjuda);
    out["helpText"] = rectJson(QRect(text->mapToGlobal(QPoint(0, 0)), text->size()));
    out["helpLines"] = text->height() / QFontMetrics(text->font()).lineSpacing();
    out["main"] = rectJson(main.frameGeometry());
    QJsonArray controls;
    const QRect client(main.centralWidget()->mapToGlobal(QPoint(0, 0)), main.centralWidget()->size());
    addControls(main, program.main, client, controls);
    out["controls"] = controls;
    out["menuBar"] = rectJson(QRect(main.menuBar()->mapToGlobal(QPoint(0, 0)), main.menuBar()->size()));
    if (!shots.empty()) {
        const QString file = QString::fromStdString(shots + "/help-" + stage.name + ".png");
        QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    }
    return out;
}

// Each menu of the main window opened in turn at the start: for each item,
// its text, the width its text takes in the menu's font and the width of
// its place in the menu; with --shots, a picture of the screen with it open.
QJsonArray probeMenus(const std::string& shots) {
    vesmora::Program program(false, "/nonexistent/Optim_boles.txt");
    platform::qt::Binding binding;
    binding.bind(program.startup);
    platform::qt::WindowWidget& main = binding.bind(program.main);
    program.start();
    program.startup.Timer1.fire();
    program.main.solidItem(3).click();  // every menu open to the pupil
    settle();
    QJsonArray out;
    QMenuBar* bar = main.menuBar();
    for (QAction* top : bar->actions()) {
        QMenu* menu = top->menu();
        if (!menu) continue;
        menu->popup(bar->mapToGlobal(bar->actionGeometry(top).bottomLeft()));
        settle();
        for (QAction* a : menu->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            QString shown = a->text();
            shown.remove(QRegularExpression("&(?!&)"));
            QJsonObject item;
            item["menu"] = top->text();
            item["text"] = shown;
            item["textWidth"] = QFontMetrics(menu->font()).horizontalAdvance(shown);
            item["itemWidth"] = menu->actionGeometry(a).width();
            item["pointSize"] = menu->font().pointSizeF();
            out.append(item);
        }
        if (!shots.empty()) {
            QString name = top->text();
            name.remove('&');
            name = name.left(name.indexOf(' ') < 0 ? name.size() : name.indexOf(' '));
            QGuiApplication::primaryScreen()->grabWindow(0).save(QString::fromStdString(shots) + "/menu-" + name +
                                                                 ".png");
        }
        menu->hide();
        settle();
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 1;
    std::string shots;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--x11") onX11 = true;
        if (a == "--shots" && i + 1 < argc) shots = argv[++i];
    }
    const std::string config = testing_support::useProbeScreen(onX11, argv[1], argv[2], "help_probe");
    QApplication app(argc, argv);
    if (!config.empty()) std::filesystem::remove(config);
    platform::qt::installDesktop();
    platform::desktop::installServices();
    QJsonObject result;
    result["available"] = rectJson(QGuiApplication::primaryScreen()->availableGeometry());
    QJsonArray all;
    for (const Stage& s : stages()) all.append(probeStage(s, shots));
    result["stages"] = all;
    result["menus"] = probeMenus(shots);
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
