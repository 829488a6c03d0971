// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "Raster.h"

namespace platform {

// Decodes a JPEG, PNG, BMP, GIF (its first frame) or PNM picture file into
// `out`, one 0xAARRGGBB word a pixel (alpha 255 where the picture has none).
// Only a regular file is read: a folder, pipe or device is refused at once,
// as a missing, truncated or undecodable file is. `out` is untouched then.
bool loadPicture(const std::string& path, Raster& out);

}  // namespace platform
