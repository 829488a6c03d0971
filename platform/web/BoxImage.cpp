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

// A disc `d` pixels wide at (x, y) as contours, turning either way (the
// opposite turn cuts a hole by the non-zero rule).
paint::Contours disc(double x, double y, double d, bool clockwise) {
    std::vector<paint::Point> points;
    paint::flatten(paint::arcCurves(x, y, d, d, 0, clockwise ? -360 : 360), points);
    return {points};
}

// A circle drawn at a scale: a stamp of its size and colours, transparent
// outside it. At one device pixel a model pixel, exactly the model's circle;
// larger, a border as wide as a model pixel.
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
        std::fill(r.data(), r.data() + std::size_t(diameter) * diameter, 0u);
        const uint32_t border = s.borderColor().argb(), fill = s.fillColor().argb();
        const int pen = std::max(1, scaled(scale));
        if (pen == 1) {
            paint::midpointEllipse(r, 0, 0, diameter - 1, diameter - 1, s.hasBorder() ? &border : nullptr,
                                   s.opaque() ? &fill : nullptr);
        } else {
            const double inset = s.hasBorder() ? pen : 0;
            const double inner = diameter - 2 * inset;
            if (s.hasBorder()) {
                paint::Contours ring = disc(0, 0, diameter, false);
                if (!s.opaque() && inner > 0) ring.push_back(disc(inset, inset, inner, true)[0]);
                paint::fillContours(r, ring, border);
            }
            if (s.opaque() && inner > 0) paint::fillContours(r, disc(inset, inset, inner, false), fill);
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
            return (std::size_t(k.diameter) * 1000003u) ^ (std::size_t(k.fill) * 7919u) ^ (std::size_t(k.border) << 1) ^ k.look;
        }
    };
    double scale_ = 0;
    std::unordered_map<Key, Raster, KeyHash> stamps_;
};

void paintRectangle(const Shape& s, const PixelBox& b, double scale, Raster& out) {
    const int x0 = scaled(b.x * scale), y0 = scaled(b.y * scale);
    const int w = std::max(1, scaled((b.x + b.w) * scale) - x0), h = std::max(1, scaled((b.y + b.h) * scale) - y0);
    const int pen = std::max(1, scaled(scale));
    const uint32_t border = s.borderColor().argb(), fill = s.fillColor().argb();
    if (s.hasBorder()) {
        if (s.opaque()) {
            paint::fillRect(out, x0, y0, w, h, border);
            paint::fillRect(out, x0 + pen, y0 + pen, w - 2 * pen, h - 2 * pen, fill);
        } else {
            paint::fillRect(out, x0, y0, w, pen, border);
            paint::fillRect(out, x0, y0 + h - pen, w, pen, border);
            paint::fillRect(out, x0, y0, pen, h, border);
            paint::fillRect(out, x0 + w - pen, y0, pen, h, border);
        }
    } else if (s.opaque()) {
        paint::fillRect(out, x0, y0, w, h, fill);
    }
}

void paintScaledShapes(const PictureBox& box, double scale, Stamps& stamps, Raster& out) {
    for (const Shape* s : box.zOrder()) {
        if (!s->visible()) continue;
        const PixelBox b = PictureBox::pixelBoxOf(*s);
        if (b.w <= 0 || b.h <= 0) continue;
        if (s->type() == ShapeType::Rectangle) {
            paintRectangle(*s, b, scale, out);
            continue;
        }
        const int d = std::min(b.w, b.h);
        const int cx = b.x + (b.w - d) / 2, cy = b.y + (b.h - d) / 2;
        paint::blitMasked(out, scaled(cx * scale), scaled(cy * scale), stamps.of(*s, std::max(1, scaled(d * scale)), scale));
    }
}

struct BoxState {
    ScaledSurface surface;
    Stamps stamps;
    Raster frame;
};

std::map<const PictureBox*, BoxState>& states() {
    static std::map<const PictureBox*, BoxState> s;
    return s;
}

// 0xAARRGGBB words to the R, G, B, A bytes of a canvas.
void toRgba(const Raster& r, std::vector<uint8_t>& rgba) {
    const std::size_t n = std::size_t(r.width()) * std::size_t(r.height());
    rgba.resize(n * 4);
    const uint32_t* p = r.data();
    uint8_t* o = rgba.data();
    for (std::size_t i = 0; i < n; ++i, o += 4) {
        const uint32_t v = p[i];
        o[0] = uint8_t(v >> 16);
        o[1] = uint8_t(v >> 8);
        o[2] = uint8_t(v);
        o[3] = 255;
    }
}

}  // namespace

void renderBox(const PictureBox& box, double scale, std::vector<uint8_t>& rgba, int& width, int& height) {
    BoxState& st = states()[&box];
    if (scale == 1.0) {
        paintPictureBox(box, st.frame);
    } else {
        st.frame = st.surface.update(box.surface(), scale);
        paintScaledShapes(box, scale, st.stamps, st.frame);
    }
    width = st.frame.width();
    height = st.frame.height();
    toRgba(st.frame, rgba);
}

void forgetBox(const PictureBox& box) { states().erase(&box); }

}  // namespace platform::web
