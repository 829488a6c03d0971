// SPDX-License-Identifier: GPL-3.0-or-later
#include "Surface.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "PictureFile.h"
#include "RasterPaint.h"
#include "SurfaceRaster.h"
#include "Twips.h"

namespace platform {

namespace {

using paint::Point;

// Pixel coordinates of a point in twips, rounded to nearest.
Point toPixel(float x, float y) { return Point{double(twipsToPixels(x)), double(twipsToPixels(y))}; }

// Model pixel n stands for the twips that round to it and covers [n, n + 1)
// in pixel coordinates; at another scale the same place lies at
// (twips / 15 + 0.5) × scale. An aliased pen is centred half a pixel up and
// left of the point it is given.
Point scaledPoint(float x, float y, double scale) {
    return Point{(x / kTwipsPerPixel + 0.5) * scale - 0.5, (y / kTwipsPerPixel + 0.5) * scale - 0.5};
}

int scaledPen(int width, double scale) { return std::max(1, static_cast<int>(std::lround(width * scale))); }
int penAt(const DrawCall& c, double scale) { return scale == 1.0 ? c.width : scaledPen(c.width, scale); }

// The pen styles the programs use are solid and none; the dashed ones are
// drawn solid.
bool hasPen(const DrawCall& c) { return c.style != PenStyle::Transparent; }

struct RectF {
    double x, y, w, h;
};

// The pixel rectangle of an ellipse by centre, radius and aspect. Pixel n
// stands for the twips that round to it, so its centre is n + 0.5; the
// outline is placed there, centred on the curve, and does not lean half a
// pixel up and left.
RectF ellipseRect(float cx, float cy, float radius, float aspect, double scale) {
    double rx = radius, ry = radius;
    if (aspect < 1.0f)
        ry = radius * static_cast<double>(aspect);
    else
        rx = radius / static_cast<double>(aspect);
    if (scale == 1.0) {
        const double px = std::lround(cx / kTwipsPerPixel) + 0.5, py = std::lround(cy / kTwipsPerPixel) + 0.5;
        const double prx = rx / kTwipsPerPixel, pry = ry / kTwipsPerPixel;
        return RectF{px - prx, py - pry, 2 * prx, 2 * pry};
    }
    const double px = (cx / kTwipsPerPixel + 0.5) * scale, py = (cy / kTwipsPerPixel + 0.5) * scale;
    const double prx = rx / kTwipsPerPixel * scale, pry = ry / kTwipsPerPixel * scale;
    return RectF{px - prx, py - pry, 2 * prx, 2 * pry};
}

bool integral(double v) { return v == std::floor(v) && std::abs(v) < 1e9; }

// A pen along curves: one pixel walked, or wider as the area it covers.
void strokeCurves(Raster& image, const std::vector<paint::Cubic>& curves, int pen, bool closed, uint32_t colour) {
    if (pen <= 1) {
        paint::thinCurves(image, curves, false, colour);
        return;
    }
    paint::fillContours(image, paint::strokeCurvesOutline(curves, pen, closed), colour);
}

void drawLine(Raster& image, double scale, const DrawCall& c) {
    if (!hasPen(c)) return;
    const int pen = penAt(c, scale);
    const Point a = scale == 1.0 ? toPixel(c.x1, c.y1) : scaledPoint(c.x1, c.y1, scale);
    const Point b = scale == 1.0 ? toPixel(c.x2, c.y2) : scaledPoint(c.x2, c.y2, scale);
    if (pen <= 1) {
        paint::thinLine(image, a, b, true, c.color.argb());
        return;
    }
    // Round ends, as wide as the pen.
    paint::fillContours(image, paint::strokeOutline({a, b}, pen, false, true), c.color.argb());
}

void drawEllipse(Raster& image, double scale, const DrawCall& c) {
    const RectF r = ellipseRect(c.x1, c.y1, c.x2, c.aspect, scale);
    const int pen = penAt(c, scale);
    const uint32_t outline = c.color.argb(), inside = c.fill.argb();
    if ((!hasPen(c) || pen <= 1) && integral(r.x) && integral(r.y) && integral(r.w) && integral(r.h) && r.w > 0 &&
        r.h > 0) {
        // Whole pixels: the midpoint walk, as for the shapes' circles.
        paint::midpointEllipse(image, int(r.x), int(r.y), int(r.w), int(r.h), hasPen(c) ? &outline : nullptr,
                               c.filled ? &inside : nullptr);
        return;
    }
    const std::vector<paint::Cubic> curves = paint::arcCurves(r.x, r.y, r.w, r.h, 0, -360);
    if (c.filled) {
        std::vector<Point> area;
        paint::flattenCoarsely(curves, area);
        paint::fillContours(image, {area}, inside);
    }
    if (hasPen(c)) strokeCurves(image, curves, pen, true, outline);
}

void drawArc(Raster& image, double scale, const DrawCall& c) {
    if (!hasPen(c)) return;
    constexpr double twoPi = 2 * 3.14159265358979;
    double span = c.end - c.start;
    while (span <= 0) span += twoPi;
    while (span > twoPi) span -= twoPi;
    // Angles in sixteenths of a degree, as a painter takes them.
    const auto sixteenths = [](double radians) {
        return static_cast<int>(std::lround(radians * 180.0 / 3.14159265358979 * 16.0));
    };
    const RectF r = ellipseRect(c.x1, c.y1, c.x2, c.aspect, scale);
    const std::vector<paint::Cubic> curves =
        paint::arcCurves(r.x, r.y, r.w, r.h, sixteenths(c.start) / 16.0, sixteenths(span) / 16.0);
    strokeCurves(image, curves, penAt(c, scale), false, c.color.argb());
}

void drawPoint(Raster& image, double scale, const DrawCall& c) {
    const int px = twipsToPixels(c.x1), py = twipsToPixels(c.y1);
    if (scale == 1.0) {
        image.setPixel(px, py, c.color);
        return;
    }
    const int x0 = static_cast<int>(std::floor(px * scale)), y0 = static_cast<int>(std::floor(py * scale));
    const int x1 = static_cast<int>(std::floor((px + 1) * scale)), y1 = static_cast<int>(std::floor((py + 1) * scale));
    paint::fillRect(image, x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0), c.color.argb());
}

void blitPicture(Raster& image, double scale, const Raster& picture) {
    if (scale == 1.0) {
        paint::blitOver(image, 0, 0, picture);
        return;
    }
    paint::blitScaled(image, 0, 0, picture.width() * scale, picture.height() * scale, picture);
}

void drawPictureCall(Raster& image, double scale, const DrawCall& c) {
    Raster picture;
    if (decodePicture(c.picture, picture)) blitPicture(image, scale, picture);
}

void resizeImage(Raster& image, int width, int height, Rgb back) {
    if (width == image.width() && height == image.height()) return;
    image.resize(width, height, back);
}

struct Seed {
    int x, y;
};

// Scanline fill: each span of target colour is painted whole, and the rows
// above and below are searched for spans that touch it. `allowed` says which
// pixels may be painted besides having the target colour; `painted` hears
// of every span.
template <class Allowed, class Painted>
void scanlineFill(Raster& image, std::vector<Seed> seeds, uint32_t target, uint32_t fill, Allowed allowed,
                  Painted painted) {
    const int w = image.width(), h = image.height();
    auto match = [&](const uint32_t* line, int x, int y) { return (line[x] | 0xFF000000u) == target && allowed(x, y); };
    while (!seeds.empty()) {
        const Seed s = seeds.back();
        seeds.pop_back();
        uint32_t* line = image.row(s.y);
        if (!match(line, s.x, s.y)) continue;
        int x0 = s.x, x1 = s.x;
        while (x0 > 0 && match(line, x0 - 1, s.y)) --x0;
        while (x1 + 1 < w && match(line, x1 + 1, s.y)) ++x1;
        Raster::fillWords(line + x0, static_cast<std::size_t>(x1 - x0 + 1), fill);
        painted(s.y, x0, x1);
        for (int ny : {s.y - 1, s.y + 1}) {
            if (ny < 0 || ny >= h) continue;
            const uint32_t* other = image.row(ny);
            bool inSpan = false;
            for (int x = x0; x <= x1; ++x) {
                const bool m = match(other, x, ny);
                if (m && !inSpan) seeds.push_back({x, ny});
                inSpan = m;
            }
        }
    }
}

// The model's fill at device resolution: the connected area of the target
// colour reached from the centres of the model pixels that the model's fill
// painted, kept within one model pixel of them, so that the edge follows the
// outlines drawn at this resolution and the paint cannot run off elsewhere.
void drawScaledFill(Raster& image, double scale, const DrawCall& c) {
    const uint32_t target = c.color.argb() | 0xFF000000u, fill = c.fill.argb();
    const int mw = c.modelWidth, mh = c.modelHeight;
    if (target == fill || c.runs.empty() || mw <= 0 || mh <= 0) return;
    std::vector<uint8_t> near(static_cast<std::size_t>(mw) * mh, 0);
    for (const DrawCall::Run& r : c.runs) {
        const int x0 = std::max(0, r.x0 - 1), x1 = std::min(mw - 1, r.x1 + 1);
        for (int y = std::max(0, r.y - 1); y <= std::min(mh - 1, r.y + 1); ++y)
            std::fill(near.begin() + static_cast<std::ptrdiff_t>(y) * mw + x0,
                      near.begin() + static_cast<std::ptrdiff_t>(y) * mw + x1 + 1, 1);
    }
    const int w = image.width(), h = image.height();
    std::vector<int> modelX(w), modelY(h);
    for (int x = 0; x < w; ++x) modelX[x] = std::min(mw - 1, static_cast<int>(x / scale));
    for (int y = 0; y < h; ++y) modelY[y] = std::min(mh - 1, static_cast<int>(y / scale));
    std::vector<Seed> seeds;
    for (const DrawCall::Run& r : c.runs) {
        const int dy = static_cast<int>((r.y + 0.5) * scale);
        if (dy < 0 || dy >= h) continue;
        const uint32_t* line = image.row(dy);
        bool inSeed = false;
        for (int mx = r.x0; mx <= r.x1; ++mx) {
            const int dx = static_cast<int>((mx + 0.5) * scale);
            const bool m = dx >= 0 && dx < w && (line[dx] | 0xFF000000u) == target;
            if (m && !inSeed) seeds.push_back({dx, dy});
            inSeed = m;
        }
    }
    scanlineFill(
        image, std::move(seeds), target, fill,
        [&](int x, int y) { return near[static_cast<std::size_t>(modelY[y]) * mw + modelX[x]] != 0; },
        [](int, int, int) {});
}

}  // namespace

int scaledPixels(int modelPixels, double scale) { return static_cast<int>(std::lround(modelPixels * scale)); }

std::optional<BlankSurface> blankAt(const Surface& s, double scale) {
    const SurfaceRaster& r = SurfaceRaster::of(s);
    for (const DrawCall& c : r.calls)
        if (c.kind != DrawCall::Kind::Resize || !(c.color == r.clearColour)) return std::nullopt;
    // As ScaledSurface makes it: the size of the clear, then of each resize.
    int w = r.clearWidth, h = r.clearHeight;
    if (!r.calls.empty()) w = r.calls.back().px, h = r.calls.back().py;
    return BlankSurface{r.clearColour, std::max(1, scaledPixels(w, scale)), std::max(1, scaledPixels(h, scale))};
}

void drawCallAt(Raster& target, double scale, const DrawCall& call) {
    switch (call.kind) {
        case DrawCall::Kind::Line: drawLine(target, scale, call); break;
        case DrawCall::Kind::Ellipse: drawEllipse(target, scale, call); break;
        case DrawCall::Kind::Arc: drawArc(target, scale, call); break;
        case DrawCall::Kind::Point: drawPoint(target, scale, call); break;
        case DrawCall::Kind::Picture: drawPictureCall(target, scale, call); break;
        case DrawCall::Kind::Resize:
            resizeImage(target, std::max(1, scaledPixels(call.px, scale)), std::max(1, scaledPixels(call.py, scale)),
                        call.color);
            break;
        case DrawCall::Kind::Fill:
            if (scale != 1.0) {
                drawScaledFill(target, scale, call);
            } else {
                const uint32_t fill = call.fill.argb();
                for (const DrawCall::Run& r : call.runs)
                    Raster::fillWords(target.row(r.y) + r.x0, static_cast<std::size_t>(r.x1 - r.x0 + 1), fill);
            }
            break;
    }
}

const Raster& ScaledSurface::update(const Surface& s, double scale) {
    const SurfaceRaster& r = SurfaceRaster::of(s);
    if (scale != scale_ || r.clears != clears_ || done_ > r.calls.size()) {
        scale_ = scale;
        clears_ = r.clears;
        done_ = 0;
        // The copy at the old scale goes first: never two at once.
        image_ = Raster();
        image_ = Raster(std::max(1, scaledPixels(r.clearWidth, scale)), std::max(1, scaledPixels(r.clearHeight, scale)),
                        r.clearColour);
    }
    for (; done_ < r.calls.size(); ++done_) drawCallAt(image_, scale_, r.calls[done_]);
    return image_;
}

Raster& SurfaceRaster::image() const {
    if (released_) {
        released_ = false;
        image_ = Raster(clearWidth, clearHeight, clearColour);
        for (const DrawCall& c : calls) drawCallAt(image_, 1.0, c);
    }
    return image_;
}

void SurfaceRaster::release() {
    if (released_) return;
    releasedWidth_ = image_.width();
    releasedHeight_ = image_.height();
    image_ = Raster();
    released_ = true;
}

void SurfaceRaster::restart(int w, int h, Rgb colour) {
    if (released_ || image_.width() != w || image_.height() != h)
        image_ = Raster(w, h, colour);
    else
        image_.fill(colour);
    released_ = false;
    calls.clear();
    clearColour = colour;
    clearWidth = w;
    clearHeight = h;
}

Surface::Surface() : raster_(std::make_unique<SurfaceRaster>()) { raster_->restart(1, 1, backColor_); }

Surface::~Surface() = default;
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;

int Surface::pixelWidth() const { return raster_->width(); }
int Surface::pixelHeight() const { return raster_->height(); }

void Surface::releaseRaster() { raster_->release(); }

void Surface::resizePixels(int width, int height) {
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    if (width == raster_->width() && height == raster_->height()) return;
    Raster& image = raster_->image();
    DrawCall c;
    c.kind = DrawCall::Kind::Resize;
    c.px = width;
    c.py = height;
    c.color = backColor_;
    resizeImage(image, width, height, backColor_);
    raster_->calls.push_back(std::move(c));
    ++revision_;
}

void Surface::clear() {
    raster_->restart(raster_->width(), raster_->height(), backColor_);
    ++raster_->clears;
    ++revision_;
}

void Surface::line(float x1, float y1, float x2, float y2, Rgb color) {
    DrawCall c;
    c.kind = DrawCall::Kind::Line;
    c.x1 = x1, c.y1 = y1, c.x2 = x2, c.y2 = y2;
    c.color = color;
    c.width = drawWidth_;
    c.style = drawStyle_;
    drawLine(raster_->image(), 1.0, c);
    raster_->calls.push_back(std::move(c));
    ++revision_;
}

void Surface::ellipse(float cx, float cy, float radius, Rgb color, float aspect) {
    DrawCall c;
    c.kind = DrawCall::Kind::Ellipse;
    c.x1 = cx, c.y1 = cy, c.x2 = radius, c.aspect = aspect;
    c.color = color;
    c.width = drawWidth_;
    c.style = drawStyle_;
    c.filled = fillStyle_ == FillStyle::Solid;
    c.fill = fillColor_;
    drawEllipse(raster_->image(), 1.0, c);
    raster_->calls.push_back(std::move(c));
    ++revision_;
}

void Surface::arc(float cx, float cy, float radius, Rgb color, double start, double end, float aspect) {
    DrawCall c;
    c.kind = DrawCall::Kind::Arc;
    c.x1 = cx, c.y1 = cy, c.x2 = radius, c.aspect = aspect;
    c.start = start, c.end = end;
    c.color = color;
    c.width = drawWidth_;
    c.style = drawStyle_;
    drawArc(raster_->image(), 1.0, c);
    raster_->calls.push_back(std::move(c));
    ++revision_;
}

void Surface::setPoint(float x, float y, Rgb color) {
    DrawCall c;
    c.kind = DrawCall::Kind::Point;
    c.x1 = x, c.y1 = y;
    c.color = color;
    drawPoint(raster_->image(), 1.0, c);
    raster_->calls.push_back(std::move(c));
    ++revision_;
}

Rgb Surface::pixel(int px, int py) const { return raster_->image().pixel(px, py); }

Rgb Surface::point(float x, float y) const { return pixel(twipsToPixels(x), twipsToPixels(y)); }

void Surface::floodFill(int px, int py) {
    Raster& image = raster_->image();
    const int w = image.width(), h = image.height();
    if (px < 0 || py < 0 || px >= w || py >= h) return;
    const uint32_t target = image.at(px, py) | 0xFF000000u;
    const uint32_t fill = fillColor_.argb();
    if (target == fill) return;
    DrawCall c;
    c.kind = DrawCall::Kind::Fill;
    c.px = px, c.py = py;
    c.color = Rgb::fromArgb(target);
    c.fill = fillColor_;
    c.modelWidth = w, c.modelHeight = h;
    scanlineFill(
        image, {Seed{px, py}}, target, fill, [](int, int) { return true; },
        [&c](int y, int x0, int x1) {
            c.runs.push_back({y, x0, x1});
        });
    raster_->calls.push_back(std::move(c));
    ++revision_;
}

bool Surface::drawPicture(const std::string& path) {
    // Only a regular file is read: a pipe or a device in its place would be
    // waited on, a folder cannot be a picture; any of them counts as missing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error)) return false;
    DrawCall c;
    c.kind = DrawCall::Kind::Picture;
    Raster picture;
    if (!readPictureFile(path, c.picture) || !decodePicture(c.picture, picture)) return false;
    blitPicture(raster_->image(), 1.0, picture);
    raster_->calls.push_back(std::move(c));
    ++revision_;
    return true;
}

}  // namespace platform
