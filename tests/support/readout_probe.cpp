// SPDX-License-Identifier: GPL-3.0-or-later
// Brings the simulator to each stage of a crystallization and a filtration,
// opens the readout window "Mesures" there and writes as JSON where its frame
// lies, its display factor, what its readout says and where every shown
// control of the main window lies (in screen coordinates). On an offscreen
// screen of the given size, or with --x11 on the X display of its environment
// (a window manager running), where --shots DIR also saves a picture of the
// screen at each stage.
// With --stages A,B only those stages are played.
//   readout_probe WIDTH HEIGHT [--x11] [--open-after] [--stages A,B] [--shots DIR]
#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QScreen>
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
bool openAfter = false;  // --open-after: opened once the stage is reached, not at the start

void settle() { testing_support::settle(onX11); }

// One tick of the main timer, and the readout's timer every ten ticks, as
// they fire at their nominal rates (20 ms and 200 ms).
void tick(vesmora::Separacio& f, int i) {
    f.tmrRellotge.fire();
    if (i % 10 == 9) f.Mesures.tmrLectura.fire();
}

void ticks(vesmora::Separacio& f, int n) {
    for (int i = 0; i < n; ++i) tick(f, i);
}

void released(vesmora::Separacio& f) {
    for (int i = 0; i < 3000 && (f.SolidFalling || f.Releasing); ++i) tick(f, i);
}

struct Stage {
    const char* name;
    std::function<void(vesmora::Separacio&)> reach;
};

void dissolved(vesmora::Separacio& f) {
    f.solidItem(3).click();
    f.MesclaDSolid.click();
    released(f);
}

void evaporated(vesmora::Separacio& f) {
    dissolved(f);
    f.SCristalitzacio.click();
    f.cmdEscalfa.click();
    released(f);
    f.cmdEvapora.click();
    ticks(f, 200);
}

void crystals(vesmora::Separacio& f) {
    evaporated(f);
    f.cmdCristal.click();
    ticks(f, 1500);
}

const std::vector<Stage>& stages() {
    static const std::vector<Stage> all{
        {"start", [](vesmora::Separacio&) {}},
        {"solid", [](vesmora::Separacio& f) { f.solidItem(3).click(); }},
        {"falling",
         [](vesmora::Separacio& f) {
             f.solidItem(3).click();
             f.MesclaDSolid.click();
             ticks(f, 5);
         }},
        {"dissolved", dissolved},
        {"filtering",
         [](vesmora::Separacio& f) {
             dissolved(f);
             f.SFiltracio.click();
             f.cmdEmbut.click();
             ticks(f, 200);
             f.cmdEmbut.click();
             ticks(f, 200);
         }},
        {"evaporated", evaporated},
        {"crystals", crystals},
        {"zoom",
         [](vesmora::Separacio& f) {
             crystals(f);
             f.cmdZoom1.click();
             ticks(f, 5);
         }},
        {"frozen",
         [](vesmora::Separacio& f) {
             crystals(f);
             f.AccionsCongelar.click();
             ticks(f, 100);
         }},
        {"reset",
         [](vesmora::Separacio& f) {
             crystals(f);
             f.AccionsInici.click();
         }},
    };
    return all;
}

QJsonObject probeStage(const Stage& stage, const std::string& shots) {
    testing_support::ShownSimulator shown;
    vesmora::Program& program = shown.program;
    platform::qt::WindowWidget& readout = shown.binding.bind(program.main.Mesures);
    settle();
    // Open from the start, as a pupil who follows the whole experiment does,
    // or once the stage is reached.
    if (!openAfter) program.main.MesuresLectura.click();
    stage.reach(program.main);
    if (openAfter) program.main.MesuresLectura.click();
    program.main.Mesures.tmrLectura.fire();
    settle();
    QJsonObject out;
    out["stage"] = stage.name;
    out["readout"] = rectJson(readout.frameGeometry());
    out["readoutFactor"] = readout.displayFactor();
    out["mainFactor"] = shown.main.displayFactor();
    out["text"] = QString::fromStdString(program.main.Mesures.lblLectura.caption());
    out["readings"] = static_cast<int>(program.main.Mesures.readings.size());
    // The shown controls of the main window but its labels and bare panels.
    QJsonArray controls;
    for (const auto& c : program.main.controls()) {
        QWidget* widget = shown.main.widgetFor(*c);
        if (!widget || !widget->isVisible() || c->kind() == platform::ControlKind::Label) continue;
        if (c->kind() == platform::ControlKind::PictureBox && !c->border() &&
            c->backColor() == program.main.backColor())
            continue;
        QJsonObject o = rectJson(QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size()));
        o["name"] = QString::fromStdString(c->name());
        controls.append(o);
    }
    out["controls"] = controls;
    if (!shots.empty()) {
        const QString file = QString::fromStdString(shots + "/readout-" + stage.name + ".png");
        QGuiApplication::primaryScreen()->grabWindow(0).save(file);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) return 1;
    std::string shots;
    QStringList only;
    for (int i = 3; i < argc; ++i) {
        const std::string a = argv[i];
        if (a == "--x11") onX11 = true;
        if (a == "--open-after") openAfter = true;
        if (a == "--shots" && i + 1 < argc) shots = argv[++i];
        if (a == "--stages" && i + 1 < argc) only = QString(argv[++i]).split(',');
    }
    const std::string config = testing_support::useProbeScreen(onX11, argv[1], argv[2], "readout_probe");
    QApplication app(argc, argv);
    if (!config.empty()) std::filesystem::remove(config);
    platform::qt::installDesktop();
    platform::desktop::installServices();
    QJsonObject result;
    result["available"] = rectJson(QGuiApplication::primaryScreen()->availableGeometry());
    QJsonArray all;
    for (const Stage& s : stages())
        if (only.isEmpty() || only.contains(s.name)) all.append(probeStage(s, shots));
    result["stages"] = all;
    std::fputs(QJsonDocument(result).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
