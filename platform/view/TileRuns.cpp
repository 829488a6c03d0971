// SPDX-License-Identifier: GPL-3.0-or-later
#include "TileRuns.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>

namespace platform::view {

namespace {

using Tiles = std::vector<uint8_t>;

void markTiles(Tiles& tiles, int columns, const PixelBox& b, int tile, int width, int height) {
    const int x0 = std::max(0, b.x), y0 = std::max(0, b.y);
    const int x1 = std::min(width, b.x + b.w), y1 = std::min(height, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return;
    for (int ty = y0 / tile; ty <= (y1 - 1) / tile; ++ty)
        std::fill_n(tiles.begin() + std::ptrdiff_t(ty) * columns + x0 / tile, (x1 - 1) / tile - x0 / tile + 1, 1);
}

}  // namespace

std::vector<PixelBox> tileRuns(const std::vector<PixelBox>& boxes, int tile, int width, int height) {
    std::vector<PixelBox> runs;
    if (tile <= 0 || width <= 0 || height <= 0) return runs;
    const int columns = (width + tile - 1) / tile, rows = (height + tile - 1) / tile;
    Tiles tiles(std::size_t(columns) * std::size_t(rows), 0);
    for (const PixelBox& b : boxes) markTiles(tiles, columns, b, tile, width, height);
    for (int ty = 0; ty < rows; ++ty) {
        const uint8_t* t = tiles.data() + std::ptrdiff_t(ty) * columns;
        for (int tx = 0; tx < columns;) {
            if (!t[tx]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < columns && t[tx]) ++tx;
            const int x = start * tile, y = ty * tile;
            runs.push_back({x, y, std::min(width, tx * tile) - x, std::min(height, y + tile) - y});
        }
    }
    return runs;
}

}  // namespace platform::view
