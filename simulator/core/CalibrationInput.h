// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

#include "World.h"

namespace vesmora {

// The leading number of a text as a numeric conversion reads it (blanks may
// stand between its characters); 0 when there is none.
double LeadingNumber(const std::string& text);

// Reads the particle count that the launcher calibrated and sets
// ParticlesPerSide (its rounded cube root, at least 4) and CalibratedCount
// (ParticlesPerSide cubed). A missing, short or unreadable file, one that is
// not a regular file (a FIFO, a device, a folder), or a count that is not a
// 16-bit number, gives 4 per side; no message is shown. Only the first 4 KB
// of the file are read.
void ReadCalibration(World& w, const std::string& path);

}  // namespace vesmora
