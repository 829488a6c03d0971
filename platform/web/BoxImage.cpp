// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxImage.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "platform/toolkit/RasterPaint.h"
#include "platform/toolkit/ShapePainter.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "platform/view/CircleStamps.h"
#include "platform/view/TileRuns.h"

namespace platform::web {

namespace {

int scaled(double v) { return static_cast<int>(std::lround(v)); }

// The canvas's byte order (R, G, B, A in memory) as a word: what the pieces
// are drawn in, so that they go to the page as they are.
uint32_t canvasWord(uint32_t argb) {
    return 0xFF000000u | ((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu);
}

// A circle drawn at a scale: the shared stamp of its size and colours, in
// the canvas's byte order, laid over the piece with its alpha.
using Stamps = view::CircleStamps;
constexpr view::StampFormat kCanvasStamps{.canvasOrder = true, .premultiplied = false};

// A rectangle: at scale 1 as the model paints it (the fill one pixel short
// of the border's last row and column), larger with a border a model pixel wide.
void paintRectangle(const Shape& s, const PixelBox& b, double scale, int ox, int oy, Raster& out) {
    const uint32_t border = canvasWord(s.borderColor().argb()), fill = canvasWord(s.fillColor().argb());
    if (scale == 1.0) {
        const int x = b.x - ox, y = b.y - oy;
        if (s.opaque()) paint::fillRect(out, x, y, b.w - 1, b.h - 1, fill);
        if (!s.hasBorder()) return;
        paint::fillRect(out, x, y, b.w, 1, border);
        paint::fillRect(out, x, y + b.h - 1, b.w, 1, border);
        paint::fillRect(out, x, y, 1, b.h, border);
        paint::fillRect(out, x + b.w - 1, y, 1, b.h, border);
        return;
    }
    const int x0 = scaled(b.x * scale), y0 = scaled(b.y * scale);
    const int w = std::max(1, scaled((b.x + b.w) * scale) - x0), h = std::max(1, scaled((b.y + b.h) * scale) - y0);
    const int x = x0 - ox, y = y0 - oy;
    const int pen = std::max(1, scaled(scale));
    if (s.hasBorder()) {
        if (s.opaque()) {
            paint::fillRect(out, x, y, w, h, border);
            paint::fillRect(out, x + pen, y + pen, w - 2 * pen, h - 2 * pen, fill);
        } else {
            paint::fillRect(out, x, y, w, pen, border);
            paint::fillRect(out, x, y + h - pen, w, pen, border);
            paint::fillRect(out, x, y, pen, h, border);
            paint::fillRect(out, x + w - pen, y, pen, h, border);
        }
    } else if (s.opaque()) {
        paint::fillRect(out, x, y, w, h, fill);
    }
}

// The device pixels a shape can touch: one more each way, for rounding.
PixelBox deviceBoxOf(const PixelBox& b, double scale) {
    if (scale == 1.0) return b;
    const int x0 = static_cast<int>(std::floor(b.x * scale)) - 1, y0 = static_cast<int>(std::floor(b.y * scale)) - 1;
    const int x1 = static_cast<int>(std::ceil((b.x + b.w) * scale)) + 1,
              y1 = static_cast<int>(std::ceil((b.y + b.h) * scale)) + 1;
    return {x0, y0, x1 - x0, y1 - y0};
}

bool overlaps(const PixelBox& a, const PixelBox& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

// The shapes that touch `area` (device pixels), drawn into `out`, whose
// top-left is the area's.
void paintShapesIn(const PictureBox& box, double scale, Stamps& stamps, const PixelBox& area, Raster& out) {
    for (const Shape* s : box.zOrder()) {
        if (!s->visible()) continue;
        const PixelBox b = PictureBox::pixelBoxOf(*s);
        if (b.w <= 0 || b.h <= 0 || !overlaps(deviceBoxOf(b, scale), area)) continue;
        if (s->type() == ShapeType::Rectangle) {
            paintRectangle(*s, b, scale, area.x, area.y, out);
            continue;
        }
        const int d = std::min(b.w, b.h);
        const int cx = b.x + (b.w - d) / 2, cy = b.y + (b.h - d) / 2;
        const int x = scale == 1.0 ? cx : scaled(cx * scale), y = scale == 1.0 ? cy : scaled(cy * scale);
        paint::blitOver(out, x - area.x, y - area.y,
                        stamps.of(*s, scale == 1.0 ? d : std::max(1, scaled(d * scale)), scale));
    }
}

struct BoxState {
    ScaledSurface surface;
    Stamps stamps{kCanvasStamps};
    double scale = 0;
    int width = -1, height = -1;
};

std::map<const PictureBox*, BoxState>& states() {
    static std::map<const PictureBox*, BoxState> s;
    return s;
}

// The dirty boxes, in device pixels, as runs of tiles along each row of
// tiles: a few rectangles that cover them all, however many boxes there are.
constexpr int kTile = 32;

std::vector<PixelBox> tiledAreas(const std::vector<PixelBox>& boxes, double scale, int width, int height) {
    std::vector<PixelBox> device;
    device.reserve(boxes.size());
    for (const PixelBox& m : boxes) device.push_back(deviceBoxOf(m, scale));
    return view::tileRuns(device, kTile, width, height);
}

// What a box shows under its shapes, at the device's resolution: the
// surface drawn again at the scale, or one colour when nothing was drawn in
// it since its last clear (a box drawn in its own colour, as the
// calibration's is, needs no picture of its whole size then).
struct Drawing {
    const Raster* image = nullptr;  // null: `blank` throughout
    uint32_t blank = 0;             // the colour word when blank
    int width = 0, height = 0;
};

Drawing drawingOf(const PictureBox& box, double scale, BoxState& st) {
    const SurfaceRaster& r = SurfaceRaster::of(box.surface());
    if (scale == 1.0) {
        const Raster& image = r.image();
        return {&image, 0, image.width(), image.height()};
    }
    if (const auto blank = blankAt(box.surface(), scale)) {
        st.surface = ScaledSurface{};  // what it held is not needed
        return {nullptr, canvasWord(blank->colour.argb()), blank->width, blank->height};
    }
    const Raster& image = st.surface.update(box.surface(), scale);
    return {&image, 0, image.width(), image.height()};
}

// One piece of the box: the drawing at the device's resolution under the
// shapes that touch it, in the canvas's byte order.
void paintArea(const PictureBox& box, BoxState& st, const Drawing& drawing, const PixelBox& area, CanvasPatch& patch) {
    Raster& piece = patch.pixels;
    if (piece.width() != area.w || piece.height() != area.h) piece = Raster(area.w, area.h);
    const uint32_t back = canvasWord(box.surface().backColor().argb());
    const int inside = std::max(0, std::min(area.w, drawing.width - area.x));
    for (int y = 0; y < area.h; ++y) {
        uint32_t* row = piece.row(y);
        const int sy = area.y + y;
        if (sy >= drawing.height) {
            std::fill_n(row, area.w, back);
            continue;
        }
        if (drawing.image) {
            const uint32_t* from = drawing.image->row(sy) + area.x;
            for (int x = 0; x < inside; ++x) row[x] = canvasWord(from[x]);
        } else {
            std::fill_n(row, inside, drawing.blank);
        }
        std::fill(row + inside, row + area.w, back);
    }
    paintShapesIn(box, st.scale, st.stamps, area, piece);
    patch.x = area.x;
    patch.y = area.y;
    patch.width = area.w;
    patch.height = area.h;
}

// A piece holds at most this many pixels (4 MB): a box painted whole goes
// to the page in bands, one piece at a time, instead of in a copy of its size.
constexpr int kMostPiecePixels = 1 << 20;

void inBands(const PixelBox& area, std::vector<PixelBox>& out) {
    const int rows = std::max(1, kMostPiecePixels / std::max(1, area.w));
    for (int y = 0; y < area.h; y += rows) out.push_back({area.x, area.y + y, area.w, std::min(rows, area.h - y)});
}

// The tiles the visible shapes of a box touch.
std::vector<PixelBox> shapeAreas(const PictureBox& box, double scale, int width, int height) {
    std::vector<PixelBox> boxes;
    for (const Shape* s : box.zOrder())
        if (s->visible()) boxes.push_back(PictureBox::pixelBoxOf(*s));
    return tiledAreas(boxes, scale, width, height);
}

// A blank box painted whole: its colour filled by the page in one piece, with
// no pixels copied (the calibration's box is larger than the screen).
void putSolid(const Drawing& drawing, const PutPiece& put) {
    CanvasPatch solid;
    solid.width = drawing.width;
    solid.height = drawing.height;
    solid.solid = true;
    solid.colour = drawing.blank;
    put(solid, drawing.width, drawing.height);
}

}  // namespace

void renderBox(const PictureBox& box, double scale, CanvasPatch& piece, const PutPiece& put) {
    BoxState& st = states()[&box];
    const Drawing drawing = drawingOf(box, scale, st);
    const int width = drawing.width, height = drawing.height;
    std::vector<PixelBox> areas;
    bool filled = false;
    if (scale != st.scale || width != st.width || height != st.height || box.wholeBoxDirty()) {
        st.scale = scale;
        st.width = width;
        st.height = height;
        if (!drawing.image && width > 0 && height > 0) {
            putSolid(drawing, put);
            filled = true;
            areas = shapeAreas(box, scale, width, height);
        } else {
            areas.push_back({0, 0, width, height});
        }
    } else {
        areas = tiledAreas(box.dirtyBoxes(), scale, width, height);
    }
    std::vector<PixelBox> bands;
    for (const PixelBox& a : areas) inBands(a, bands);
    for (const PixelBox& b : bands) {
        paintArea(box, st, drawing, b, piece);
        put(piece, width, height);
    }
    if (bands.empty() && !filled) put(CanvasPatch{}, width, height);
}

void forgetBox(const PictureBox& box) { states().erase(&box); }

}  // namespace platform::web
