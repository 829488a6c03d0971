// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readings of an experiment as a spreadsheet file: one row per reading.
#include <string>
#include <vector>

#include "Measurements.h"

namespace vesmora {

// The CSV text: a header row, then one row per reading, in their order. A
// place that does not exist at a reading leaves its cell empty.
std::string MeasurementsCsv(const std::vector<Measurement>& readings);

}  // namespace vesmora
