// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <vector>

#include "Raster.h"

namespace platform {

// Decodes a JPEG, PNG, BMP, GIF (its first frame) or PNM picture file into
// `out`, one 0xAARRGGBB word a pixel (alpha 255 where the picture has none).
// Only a regular file is read: a folder, pipe or device is refused at once,
// as a missing, truncated or undecodable file is. `out` is untouched then.
bool loadPicture(const std::string& path, Raster& out);

// The same in two steps, for whoever keeps a picture as its file's bytes (a
// small part of the decoded picture) and decodes it only when it draws it:
// the bytes of a regular file, and their decoding. The same bytes always give
// the same pixels. On failure `out` is untouched.
bool readPictureFile(const std::string& path, std::vector<unsigned char>& out);
bool decodePicture(const std::vector<unsigned char>& bytes, Raster& out);

}  // namespace platform
