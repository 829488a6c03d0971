// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapePainter.h"

#include <algorithm>

#include "RasterPaint.h"
#include "SurfaceRaster.h"

namespace platform {

namespace {

// A one-pixel border round the box's pixels and, inside it, the fill: the
// fill alone covers one pixel less each way, as an aliased painter fills a
// rectangle whose outline it would draw on its last row and column.
void paintRectangle(const Shape& s, const PixelBox& b, Raster& out) {
    if (s.opaque()) paint::fillRect(out, b.x, b.y, b.w - 1, b.h - 1, s.fillColor().argb());
    if (!s.hasBorder()) return;
    const uint32_t c = s.borderColor().argb();
    paint::fillRect(out, b.x, b.y, b.w, 1, c);
    paint::fillRect(out, b.x, b.y + b.h - 1, b.w, 1, c);
    paint::fillRect(out, b.x, b.y, 1, b.h, c);
    paint::fillRect(out, b.x + b.w - 1, b.y, 1, b.h, c);
}

// A circle is as wide as the smaller side, centred in the shape's box; one
// of a single pixel is an ellipse of no size, which shows nothing.
void paintCircle(const Shape& s, const PixelBox& b, Raster& out) {
    const int d = std::min(b.w, b.h);
    if (d <= 1) return;
    const uint32_t border = s.borderColor().argb(), fill = s.fillColor().argb();
    paint::midpointEllipse(out, b.x + (b.w - d) / 2, b.y + (b.h - d) / 2, d - 1, d - 1,
                           s.hasBorder() ? &border : nullptr, s.opaque() ? &fill : nullptr);
}

}  // namespace

void paintShapes(const PictureBox& box, Raster& out) {
    for (const Shape* s : box.zOrder()) {
        if (!s->visible()) continue;
        const PixelBox b = PictureBox::pixelBoxOf(*s);
        if (b.w <= 0 || b.h <= 0) continue;
        if (s->type() == ShapeType::Rectangle)
            paintRectangle(*s, b, out);
        else
            paintCircle(*s, b, out);
    }
}

void paintPictureBox(const PictureBox& box, Raster& out) {
    out = raster(box.surface());
    paintShapes(box, out);
}

}  // namespace platform
