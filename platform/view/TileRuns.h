// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "platform/toolkit/PictureBox.h"

namespace platform::view {

// The dirty boxes of a picture box as square tiles of `tile` pixels merged
// into runs along each row of tiles: a few rectangles that cover them all,
// built in one pass however many boxes there are. The boxes are cut to the
// `width` × `height` picture; so are the runs. The runs come sorted by row,
// then from left to right, none touching another sideways.
std::vector<PixelBox> tileRuns(const std::vector<PixelBox>& boxes, int tile, int width, int height);

}  // namespace platform::view
