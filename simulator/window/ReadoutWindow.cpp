// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadoutWindow.h"

#include <string>

#include "Readout.h"
#include "ReadoutGraph.h"

namespace vesmora {

namespace {

// More readings than this (about an hour at five a second) are thinned out.
constexpr std::size_t kMaxReadings = 16000;

platform::Label& numberLabel(frmMesures& w, const std::string& name) {
    platform::Label& l = w.add<platform::Label>(name, &w.picGrafica);
    l.setTransparent(true);
    return l;
}

std::string joinedLines(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) text += (text.empty() ? "" : "\n") + line;
    return text;
}

void keepEveryOtherReading(std::vector<Measurement>& readings) {
    std::size_t kept = 0;
    for (std::size_t i = 0; i < readings.size(); i += 2) readings[kept++] = readings[i];
    readings.resize(kept);
}

}  // namespace

frmMesures::frmMesures()
    : platform::Window("frmMesures"),
      lblLectura(add<platform::Label>("lblLectura")),
      picGrafica(add<platform::PictureBox>("picGrafica")),
      lblEixTemps(numberLabel(*this, "lblEixTemps")),
      lblEixParticules(numberLabel(*this, "lblEixParticules")),
      lblEixTemperatura(numberLabel(*this, "lblEixTemperatura")),
      cmdDesar(add<platform::Button>("cmdDesar")),
      tmrLectura(addTimer("tmrLectura", 200, false)) {
    setCaption("Mesures");
    setFixedBorder(true);
    setMaxButton(false);
    for (int k = 0; k < 3; ++k) {
        lblTemps[k] = &numberLabel(*this, "lblTemps" + std::to_string(k));
        lblParticules[k] = &numberLabel(*this, "lblParticules" + std::to_string(k));
        lblTemperatura[k] = &numberLabel(*this, "lblTemperatura" + std::to_string(k));
    }
    for (int k = 0; k < kGraphLines; ++k) lblSerie[k] = &numberLabel(*this, "lblSerie" + std::to_string(k));
    lblEixTemps.setCaption("temps (s)");
    lblEixParticules.setCaption("partícules");
    lblEixTemperatura.setCaption("temperatura (°C)");
    lblLectura.setBackColor({255, 255, 255});
    lblLectura.setBorder(true);
    picGrafica.setBackColor({255, 255, 255});
    picGrafica.surface().setBackColor({255, 255, 255});
    picGrafica.setBorder(true);
    cmdDesar.setCaption("Desar les mesures");
    platform::Font arial = lblLectura.font();
    arial.family = "Arial";
    for (const auto& c : controls()) c->setFont(arial);
}

void frmMesures_Load(frmMesures& w, float s) {
    // Compact, so that it finds room beside the scene on the smallest
    // screens; the button at the top, so that a window shown shorter (its
    // foot cut where there is no room) keeps it.
    w.move(10250 * s, 460 * s, 5200 * s, 7000 * s);
    w.cmdDesar.move(80 * s, 80 * s, 2400 * s, 400 * s);
    w.lblLectura.move(80 * s, 560 * s, 4900 * s, 1900 * s);
    w.lblLectura.setFontSize(9 * s);
    w.picGrafica.move(80 * s, 2540 * s, 4900 * s, 3950 * s);
    w.cmdDesar.setFontSize(9 * s);
    PlaceGraphLabels(w, s);
    ShowReadings(w);
}

bool ReadoutOpen(const frmMesures& w) { return w.loaded() && w.visible(); }

void AddReading(frmMesures& w, const Measurement& m, int32_t tick) {
    if (tick == w.lastReadingTick && !w.readings.empty())
        w.readings.back() = m;
    else
        w.readings.push_back(m);
    w.lastReadingTick = tick;
    if (w.readings.size() > kMaxReadings) keepEveryOtherReading(w.readings);
    ShowReadings(w);
}

void ShowReadings(frmMesures& w) {
    w.lblLectura.setCaption(w.readings.empty() ? std::string() : joinedLines(ReadoutLines(w.readings.back())));
    DrawReadingsGraph(w);
}

}  // namespace vesmora
