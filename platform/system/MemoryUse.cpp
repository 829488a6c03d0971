// SPDX-License-Identifier: GPL-3.0-or-later
#include "MemoryUse.h"

#include <cstdlib>  // names the C library (__GLIBC__)

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace platform {

namespace {

// Blocks from this size up are mapped alone: a row of a small raster or a
// glyph stays in the heap, a picture or a box's raster does not.
constexpr int kLargeBlock = 128 * 1024;

}  // namespace

void keepLargeBlocksApart() {
#if defined(__GLIBC__)
    // Setting the threshold also stops the library from raising it.
    mallopt(M_MMAP_THRESHOLD, kLargeBlock);
#endif
}

}  // namespace platform
