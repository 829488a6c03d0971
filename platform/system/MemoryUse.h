// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Gives every large block (a picture, a raster, a screen-sized buffer) pages
// of its own, handed back to the system as soon as it is freed. Without it
// the C library raises its threshold for such blocks each time one is freed,
// so the next ones come from the shared heap, where a freed picture leaves a
// hole that keeps the resident memory high. Called once, before the windows
// are built; does nothing where the C library has no such setting.
void keepLargeBlocksApart();

}  // namespace platform
