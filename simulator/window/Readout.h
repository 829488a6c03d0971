// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readout as the pupil reads it: the measurement of the main window's
// state with the water's temperature it shows, and its lines in Catalan.
#include <string>
#include <vector>

#include "simulator/core/Measurements.h"

namespace vesmora {

class Separacio;

// The temperature the window shows for the water: the text box's number
// (100 once the crystallization's heating has run), else the mixture's.
int WaterTemperature(const Separacio& f);

Measurement ReadMeasurement(const Separacio& f);

// A number with a decimal comma and `decimals` digits after it.
std::string CatalanNumber(double value, int decimals);

// The readout's lines: one per place that exists, then the dissolved share
// against what the solid can dissolve, the temperature, the liquid and the time.
std::vector<std::string> ReadoutLines(const Measurement& m);

}  // namespace vesmora
