// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QImage>
#include <QPainter>
#include <QRegion>
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "platform/model/PictureBox.h"

namespace platform::qt {

// Paints a picture box as it is shown: the raster, then its visible shapes in
// z-order, at model resolution, with the painter (platform/model's
// paintPictureBox does the same without one).
void paintPictureBox(const PictureBox& box, QPainter& painter);

// Paints the shapes of a picture box at `scale` device pixels a model pixel,
// in z-order, only those that touch the area being painted. Each circle is a
// ready stamp of its size and colours, so nothing is set on the painter per
// circle. At every scale, 1 included, a stamp is antialiased at device
// resolution, so circles stay round however few pixels they get; it covers
// the same square of device pixels the circle's box does.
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
    struct Key {
        int diameter;
        uint32_t fill, border;
        uint8_t look;  // bit 0: border, bit 1: opaque
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return (std::size_t(k.diameter) * 1000003u) ^ (std::size_t(k.fill) * 7919u) ^ (std::size_t(k.border) << 1) ^
                   k.look;
        }
    };
    const QImage& stamp(const Shape& s, int diameter);
    void markTiles(const QRegion& area, int width, int height);
    bool touches(const QRect& r) const;

    double scale_ = 0;
    std::unordered_map<Key, QImage, KeyHash> stamps_;
    // The area as tiles of kTile device pixels, for a quick test per shape.
    static constexpr int kTile = 16;
    int tilesWide_ = 0, tilesHigh_ = 0;
    std::vector<uint8_t> tiles_;
};

}  // namespace platform::qt
