// SPDX-License-Identifier: GPL-3.0-or-later
#include "BoxImage.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <unordered_map>

#include "platform/model/RasterPaint.h"
#include "platform/model/ShapePainter.h"
#include "platform/model/SurfaceRaster.h"

namespace platform::web {

namespace {

int scaled(double v) { return static_cast<int>(std::lround(v)); }

// The canvas's byte order (R, G, B, A in memory) as a word: what the pieces
// are drawn in, so that they go to the page as they are.
uint32_t canvasWord(uint32_t argb) {
    return 0xFF000000u | ((argb & 0xFFu) << 16) | (argb & 0xFF00u) | ((argb >> 16) & 0xFFu);
}

// The part of the pixel (x, y) inside a disc `d` pixels wide whose box
// starts at `inset`, from a grid of samples across the pixel.
double coverage(int x, int y, double d, double inset) {
    constexpr int kSamples = 8;
    if (d <= 0) return 0;
    const double c = inset + d / 2, r2 = d * d / 4;
    int in = 0;
    for (int j = 0; j < kSamples; ++j) {
        const double dy = y + (j + 0.5) / kSamples - c;
        for (int i = 0; i < kSamples; ++i) {
            const double dx = x + (i + 0.5) / kSamples - c;
            if (dx * dx + dy * dy <= r2) ++in;
        }
    }
    return double(in) / (kSamples * kSamples);
}

// A colour word with the alpha `a` (0 to 1) in its top byte.
uint32_t withAlpha(uint32_t word, double a) {
    return (word & 0x00FFFFFFu) | (uint32_t(std::lround(std::clamp(a, 0.0, 1.0) * 255)) << 24);
}

// The mix of two colour words, `t` of the second.
uint32_t mix(uint32_t a, uint32_t b, double t) {
    uint32_t out = 0;
    for (int shift : {16, 8, 0}) {
        const double v = ((a >> shift) & 255) * (1 - t) + ((b >> shift) & 255) * t;
        out |= uint32_t(std::lround(v)) << shift;
    }
    return out;
}

// A circle drawn at a scale: a stamp of its size and colours, round and
// antialiased at the device's resolution (each edge pixel holds the part of
// the disc it covers), with a border as wide as a model pixel.
class Stamps {
public:
    const Raster& of(const Shape& s, int diameter, double scale) {
        if (scale != scale_) {
            scale_ = scale;
            stamps_.clear();
        }
        const Key key{diameter, s.fillColor().argb(), s.borderColor().argb(),
                      static_cast<uint8_t>((s.hasBorder() ? 1 : 0) | (s.opaque() ? 2 : 0))};
        auto it = stamps_.find(key);
        if (it != stamps_.end()) return it->second;
        if (stamps_.size() > 4096) stamps_.clear();
        Raster r(diameter, diameter, Rgb{0, 0, 0});
        const uint32_t border = canvasWord(s.borderColor().argb()), fill = canvasWord(s.fillColor().argb());
        const double inset = s.hasBorder() ? std::max(1.0, scale) : 0;
        const double inner = diameter - 2 * inset;
        for (int y = 0; y < diameter; ++y) {
            uint32_t* row = r.row(y);
            for (int x = 0; x < diameter; ++x) {
                const double whole = coverage(x, y, diameter, 0);
                const double in = inset > 0 ? coverage(x, y, inner, inset) : whole;
                const double ring = std::max(0.0, whole - in);
                if (!s.opaque()) {
                    row[x] = s.hasBorder() ? withAlpha(border, ring) : 0u;
                } else if (!s.hasBorder()) {
                    row[x] = withAlpha(fill, whole);
                } else {
                    row[x] = withAlpha(whole > 0 ? mix(border, fill, in / whole) : fill, whole);
                }
            }
        }
        return stamps_.emplace(key, std::move(r)).first->second;
    }

private:
    struct Key {
        int diameter;
        uint32_t fill, border;
        uint8_t look;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            return (std::size_t(k.diameter) * 1000003u) ^ (std::size_t(k.fill) * 7919u) ^ (std::size_t(k.border) << 1) ^
                   k.look;
        }
    };
    double scale_ = 0;
    std::unordered_map<Key, Raster, KeyHash> stamps_;
};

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
    Stamps stamps;
    double scale = 0;
    int width = -1, height = -1;
};

std::map<const PictureBox*, BoxState>& states() {
    static std::map<const PictureBox*, BoxState> s;
    return s;
}

// The dirty boxes as runs of tiles along each row of tiles: a few rectangles
// that cover them all, however many boxes there are.
constexpr int kTile = 32;

std::vector<PixelBox> tiledAreas(const std::vector<PixelBox>& boxes, double scale, int width, int height) {
    const int tw = (width + kTile - 1) / kTile, th = (height + kTile - 1) / kTile;
    std::vector<uint8_t> tiles(std::size_t(tw) * std::size_t(th), 0);
    for (const PixelBox& m : boxes) {
        const PixelBox d = deviceBoxOf(m, scale);
        const int x0 = std::max(0, d.x), y0 = std::max(0, d.y);
        const int x1 = std::min(width, d.x + d.w), y1 = std::min(height, d.y + d.h);
        if (x1 <= x0 || y1 <= y0) continue;
        for (int ty = y0 / kTile; ty <= (y1 - 1) / kTile; ++ty)
            std::fill_n(tiles.begin() + std::ptrdiff_t(ty) * tw + x0 / kTile, (x1 - 1) / kTile - x0 / kTile + 1, 1);
    }
    std::vector<PixelBox> out;
    for (int ty = 0; ty < th; ++ty) {
        const uint8_t* t = tiles.data() + std::ptrdiff_t(ty) * tw;
        for (int tx = 0; tx < tw;) {
            if (!t[tx]) {
                ++tx;
                continue;
            }
            const int start = tx;
            while (tx < tw && t[tx]) ++tx;
            const int x = start * kTile, y = ty * kTile;
            out.push_back({x, y, std::min(width, tx * kTile) - x, std::min(height, y + kTile) - y});
        }
    }
    return out;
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
    if (scale == 1.0) return {&r.image, 0, r.image.width(), r.image.height()};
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

}  // namespace

void renderBox(const PictureBox& box, double scale, CanvasPatch& piece, const PutPiece& put) {
    BoxState& st = states()[&box];
    const Drawing drawing = drawingOf(box, scale, st);
    const int width = drawing.width, height = drawing.height;
    std::vector<PixelBox> areas;
    if (scale != st.scale || width != st.width || height != st.height || box.wholeBoxDirty()) {
        st.scale = scale;
        st.width = width;
        st.height = height;
        areas.push_back({0, 0, width, height});
    } else {
        areas = tiledAreas(box.dirtyBoxes(), scale, width, height);
    }
    std::vector<PixelBox> bands;
    for (const PixelBox& a : areas) inBands(a, bands);
    for (const PixelBox& b : bands) {
        paintArea(box, st, drawing, b, piece);
        put(piece, width, height);
    }
    if (bands.empty()) put(CanvasPatch{}, width, height);
}

void forgetBox(const PictureBox& box) { states().erase(&box); }

}  // namespace platform::web
