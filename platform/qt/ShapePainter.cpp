// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapePainter.h"

#include <algorithm>
#include <cmath>

#include "RasterImage.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "platform/toolkit/Twips.h"

namespace platform::qt {

namespace {

// Draws a picture box's shapes in two ways. paintPictureBox paints the raster and the shapes at
// model resolution straight through the painter. ShapePainter::paint works at any scale: it marks
// the area to paint in a grid of tiles, skips the shapes whose device box meets no marked tile,
// and draws the rest in z-order, circles as cached images and rectangles as fills. The tile grid
// is rebuilt by each paint of a non-empty area, while the stamps last until the scale changes or
// the cache grows too large.
QColor qtColor(Rgb c) { return QColor(c.r, c.g, c.b); }

void paintShape(const Shape& s, QPainter& p) {
    const int x = twipsToPixels(s.left()), y = twipsToPixels(s.top());
    const int w = twipsToPixels(s.width()), h = twipsToPixels(s.height());
    if (w <= 0 || h <= 0) return;
    p.setPen(s.hasBorder() ? QPen(qtColor(s.borderColor()), 1) : QPen(Qt::NoPen));
    p.setBrush(s.opaque() ? QBrush(qtColor(s.fillColor())) : QBrush(Qt::NoBrush));
    if (s.type() == ShapeType::Rectangle) {
        // A one-pixel pen draws the right and bottom lines one pixel past the given size, hence
        // the - 1: a bordered shape 10 wide covers 10 columns.
        p.drawRect(x, y, w - 1, h - 1);
        return;
    }
    // A circle is as wide as the smaller side, centred in the shape's box.
    const int d = std::min(w, h);
    // In a box of 20 by 10, d is 10 and the circle starts (20 - 10) / 2 = 5 pixels in from the
    // left.
    p.drawEllipse(x + (w - d) / 2, y + (h - d) / 2, d - 1, d - 1);
}

int scaled(double v) { return static_cast<int>(std::lround(v)); }

}  // namespace

void paintPictureBox(const PictureBox& box, QPainter& painter) {
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.drawImage(0, 0, imageOf(raster(box.surface())));
    for (const Shape* s : box.zOrder())
        if (s->visible()) paintShape(*s, painter);
}

QRect ShapePainter::deviceRect(const PixelBox& b, double scale) {
    if (scale == 1.0) return QRect(b.x, b.y, b.w, b.h);
    // One pixel more each way: rounded places and sizes may reach it.
    const int x0 = static_cast<int>(std::floor(b.x * scale)) - 1, y0 = static_cast<int>(std::floor(b.y * scale)) - 1;
    // At scale 1.5 a box with x 3 and w 5 runs from 4.5 to 12: x0 is 4 - 1 = 3, x1 is 12 + 1 = 13,
    // and the rectangle is 10 wide.
    const int x1 = static_cast<int>(std::ceil((b.x + b.w) * scale)) + 1,
              y1 = static_cast<int>(std::ceil((b.y + b.h) * scale)) + 1;
    return QRect(x0, y0, x1 - x0, y1 - y0);
}

QRect ShapePainter::deviceRectOf(const Shape& s, double scale) { return deviceRect(PictureBox::pixelBoxOf(s), scale); }

namespace {

// A stamp seen as an image without a copy, valid while the stamp lives.
QImage imageOfStamp(const Raster& r) {
    return QImage(reinterpret_cast<const uchar*>(r.data()), r.width(), r.height(), r.width() * 4,
                  QImage::Format_ARGB32_Premultiplied);
}

}  // namespace

// The grid starts at the painter's origin, not at the area's corner, so a pixel's tile is its
// coordinate / kTile. Sizes round up: a width of 100 takes (100 + 15) / 16 = 7 tiles.
void ShapePainter::markTiles(const QRegion& area, int width, int height) {
    tilesWide_ = (width + kTile - 1) / kTile;
    tilesHigh_ = (height + kTile - 1) / kTile;
    tiles_.assign(static_cast<std::size_t>(tilesWide_) * tilesHigh_, 0);
    const QRect bounds(0, 0, width, height);
    for (const QRect& r0 : area) {
        const QRect r = r0 & bounds;
        if (r.isEmpty()) continue;
        // right() and bottom() are the last pixels inside a QRect. A rectangle from 10 with width
        // 30 ends at 39 and marks tiles 0 to 2, hence the + 1 in the count.
        for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty)
            std::fill_n(tiles_.begin() + static_cast<std::ptrdiff_t>(ty) * tilesWide_ + r.left() / kTile,
                        r.right() / kTile - r.left() / kTile + 1, 1);
    }
}

// Errs on the side of painting: a shape that only shares a tile with the area counts as touching,
// and the painter's clip cuts off the excess. Whatever lies outside the grid lies outside the area
// too.
bool ShapePainter::touches(const QRect& r0) const {
    const QRect r = r0 & QRect(0, 0, tilesWide_ * kTile, tilesHigh_ * kTile);
    if (r.isEmpty()) return false;
    for (int ty = r.top() / kTile; ty <= r.bottom() / kTile; ++ty) {
        const uint8_t* t = tiles_.data() + static_cast<std::ptrdiff_t>(ty) * tilesWide_;
        for (int tx = r.left() / kTile; tx <= r.right() / kTile; ++tx)
            if (t[tx]) return true;
    }
    return false;
}

void ShapePainter::paint(const PictureBox& box, QPainter& p, double scale, const QRegion& area) {
    const QRect bounds = area.boundingRect();
    if (bounds.isEmpty()) return;
    markTiles(area, bounds.right() + 1, bounds.bottom() + 1);
    p.setRenderHint(QPainter::Antialiasing, false);
    for (const Shape* s : box.zOrder()) {
        if (!s->visible()) continue;
        const PixelBox b = PictureBox::pixelBoxOf(*s);
        if (b.w <= 0 || b.h <= 0) continue;
        if (!touches(deviceRect(b, scale))) continue;
        if (s->type() == ShapeType::Circle) {
            const int d = std::min(b.w, b.h);
            const int cx = b.x + (b.w - d) / 2, cy = b.y + (b.h - d) / 2;
            const int diameter = std::max(1, scaled(d * scale));
            p.drawImage(scaled(cx * scale), scaled(cy * scale), imageOfStamp(stamps_.of(*s, diameter, scale)));
            continue;
        }
        if (scale == 1.0) {
            // Rectangles are few: the painter draws them as on the box itself.
            p.setPen(s->hasBorder() ? QPen(qtColor(s->borderColor()), 1) : QPen(Qt::NoPen));
            p.setBrush(s->opaque() ? QBrush(qtColor(s->fillColor())) : QBrush(Qt::NoBrush));
            p.drawRect(b.x, b.y, b.w - 1, b.h - 1);
            continue;
        }
        const int x0 = scaled(b.x * scale), y0 = scaled(b.y * scale);
        const QRect r(x0, y0, std::max(1, scaled((b.x + b.w) * scale) - x0),
                      std::max(1, scaled((b.y + b.h) * scale) - y0));
        const int pen = std::max(1, scaled(scale));
        if (s->hasBorder()) {
            if (s->opaque()) {
                p.fillRect(r, qtColor(s->borderColor()));
                p.fillRect(r.adjusted(pen, pen, -pen, -pen), qtColor(s->fillColor()));
            } else {
                const QColor c = qtColor(s->borderColor());
                p.fillRect(QRect(r.left(), r.top(), r.width(), pen), c);
                p.fillRect(QRect(r.left(), r.bottom() - pen + 1, r.width(), pen), c);
                p.fillRect(QRect(r.left(), r.top(), pen, r.height()), c);
                p.fillRect(QRect(r.right() - pen + 1, r.top(), pen, r.height()), c);
            }
        } else if (s->opaque()) {
            p.fillRect(r, qtColor(s->fillColor()));
        }
    }
}

}  // namespace platform::qt
