// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <string>
#include <vector>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/Window.h"
#include "simulator/core/Measurements.h"

namespace vesmora {

// The lines of the graph: dissolved, in the crystals, passed the filter, temperature.
inline constexpr int kGraphLines = 4;

// The window "Mesures": the readout of the experiment in words, a graph of
// its readings over time and the button that saves them for the spreadsheet.
// It keeps every reading since the reset.
class frmMesures : public platform::Window {
public:
    frmMesures();

    platform::Label& lblLectura;
    platform::PictureBox& picGrafica;
    // The axes' titles: time below, particles on the left, temperature on the right.
    platform::Label& lblEixTemps;
    platform::Label& lblEixParticules;
    platform::Label& lblEixTemperatura;
    // The axes' numbers: at the start, the middle and the end of each axis.
    std::array<platform::Label*, 3> lblTemps{}, lblParticules{}, lblTemperatura{};
    // The legend's names, one per line of the graph.
    std::array<platform::Label*, kGraphLines> lblSerie{};
    platform::Button& cmdDesar;
    // Takes the readings while the window is open, at most five a second, and
    // sleeps while nothing it reads changes.
    platform::Timer& tmrLectura;

    // Which lines the graph draws (the pupil ticks them in the menu).
    std::array<bool, kGraphLines> drawn{true, true, true, true};

    std::vector<Measurement> readings;
    // The experiment's tick of the last reading, -1 before the first.
    int32_t lastReadingTick = -1;
    // What the last reading was taken from, to tell when another is due.
    std::string lastState;
};

// Places the window and its controls for the screen scale `s`.
void frmMesures_Load(frmMesures& w, float s);

// Whether the window is open, so that readings are taken.
bool ReadoutOpen(const frmMesures& w);

// Adds the reading `m` (in place of the last one when it was taken at the
// same tick) and shows it; a long experiment keeps every other reading.
void AddReading(frmMesures& w, const Measurement& m, int32_t tick);

// Shows the last reading in words and every reading on the graph.
void ShowReadings(frmMesures& w);

}  // namespace vesmora
