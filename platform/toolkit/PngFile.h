// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "Raster.h"

namespace platform {

// Writes the raster as an opaque 8-bit RGB PNG file; false when the file
// cannot be written.
bool writePng(const Raster& raster, const std::string& path);

}  // namespace platform
