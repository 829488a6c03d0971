// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdint>
#include <vector>

#include "platform/toolkit/PictureBox.h"
#include "platform/view/CircleStamps.h"

namespace platform::qt {

// Paints a picture box as it is shown: the raster, then its visible shapes in
// z-order, at model resolution, with the painter (platform/toolkit's
// paintPictureBox does the same without one).
void paintPictureBox(const PictureBox& box, QPainter& painter);

// Paints the shapes of a picture box at `scale` device pixels a model pixel,
// in z-order, only those that touch the area being painted. Each circle is a
// ready stamp of its size and colours, so nothing is set on the painter per
// circle: the shared stamps (platform/view/CircleStamps.h), the page's own.
// At every scale, 1 included, a stamp is antialiased at device resolution,
// so circles stay round however few pixels they get; it covers the same
// square of device pixels the circle's box does.
class ShapePainter {
public:
    // Device pixels covered by a box of model pixels.
    static QRect deviceRect(const PixelBox& b, double scale);
    // The device pixels a shape can touch.
    static QRect deviceRectOf(const Shape& s, double scale);

    // `area` is in the painter's device pixels; the painter must already be
    // clipped to it (a widget's paint event is).
    void paint(const PictureBox& box, QPainter& painter, double scale, const QRegion& area);

private:
    void markTiles(const QRegion& area, int width, int height);
    bool touches(const QRect& r) const;

    // Premultiplied, as the painter draws them without converting.
    view::CircleStamps stamps_{view::StampFormat{.canvasOrder = false, .premultiplied = true}};
    // The area as tiles of kTile device pixels, for a quick test per shape.
    static constexpr int kTile = 16;
    int tilesWide_ = 0, tilesHigh_ = 0;
    std::vector<uint8_t> tiles_;
};

}  // namespace platform::qt
