#include "Surface.h"

#include <QPainter>
#include <algorithm>
#include <cmath>
#include <filesystem>
#include <vector>

#include "SurfaceRaster.h"
#include "Twips.h"

namespace platform {

namespace {

Qt::PenStyle qtPenStyle(PenStyle s) {
    switch (s) {
        case PenStyle::Dash: return Qt::DashLine;
        case PenStyle::Dot: return Qt::DotLine;
        case PenStyle::DashDot: return Qt::DashDotLine;
        case PenStyle::DashDotDot: return Qt::DashDotDotLine;
        case PenStyle::Transparent: return Qt::NoPen;
        default: return Qt::SolidLine;
    }
}

QColor qtColor(Rgb c) { return QColor(c.r, c.g, c.b); }

// Pixel coordinates of a point in twips, rounded to nearest.
QPoint toPixel(float x, float y) { return QPoint(twipsToPixels(x), twipsToPixels(y)); }

// Model pixel n stands for the twips that round to it and covers [n, n + 1)
// in the painter's coordinates; at another scale the same place lies at
// (twips / 15 + 0.5) × scale. An aliased pen is centred half a pixel up and
// left of the point it is given.
QPointF scaledPoint(float x, float y, double scale) {
    return QPointF((x / kTwipsPerPixel + 0.5) * scale - 0.5, (y / kTwipsPerPixel + 0.5) * scale - 0.5);
}

int scaledPen(int width, double scale) { return std::max(1, static_cast<int>(std::lround(width * scale))); }

// The pixel rectangle of an ellipse by centre, radius and aspect. Pixel n
// stands for the twips that round to it, so its centre is n + 0.5 in the
// painter's coordinates; the outline is placed there, centred on the curve,
// and does not lean half a pixel up and left.
QRectF ellipseRect(float cx, float cy, float radius, float aspect, double scale) {
    double rx = radius, ry = radius;
    if (aspect < 1.0f)
        ry = radius * static_cast<double>(aspect);
    else
        rx = radius / static_cast<double>(aspect);
    if (scale == 1.0) {
        const double px = std::lround(cx / kTwipsPerPixel) + 0.5, py = std::lround(cy / kTwipsPerPixel) + 0.5;
        const double prx = rx / kTwipsPerPixel, pry = ry / kTwipsPerPixel;
        return QRectF(px - prx, py - pry, 2 * prx, 2 * pry);
    }
    const double px = (cx / kTwipsPerPixel + 0.5) * scale, py = (cy / kTwipsPerPixel + 0.5) * scale;
    const double prx = rx / kTwipsPerPixel * scale, pry = ry / kTwipsPerPixel * scale;
    return QRectF(px - prx, py - pry, 2 * prx, 2 * pry);
}

void drawLine(QImage& image, double scale, const DrawCall& c) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(qtColor(c.color), scale == 1.0 ? c.width : scaledPen(c.width, scale), qtPenStyle(c.style), Qt::RoundCap));
    if (scale == 1.0)
        p.drawLine(toPixel(c.x1, c.y1), toPixel(c.x2, c.y2));
    else
        p.drawLine(scaledPoint(c.x1, c.y1, scale), scaledPoint(c.x2, c.y2, scale));
}

void drawEllipse(QImage& image, double scale, const DrawCall& c) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(qtColor(c.color), scale == 1.0 ? c.width : scaledPen(c.width, scale), qtPenStyle(c.style)));
    p.setBrush(c.filled ? QBrush(qtColor(c.fill)) : QBrush(Qt::NoBrush));
    p.drawEllipse(ellipseRect(c.x1, c.y1, c.x2, c.aspect, scale));
}

void drawArc(QImage& image, double scale, const DrawCall& c) {
    constexpr double twoPi = 2 * 3.14159265358979;
    double span = c.end - c.start;
    while (span <= 0) span += twoPi;
    while (span > twoPi) span -= twoPi;
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(qtColor(c.color), scale == 1.0 ? c.width : scaledPen(c.width, scale), qtPenStyle(c.style), Qt::FlatCap));
    const auto sixteenths = [](double radians) { return static_cast<int>(std::lround(radians * 180.0 / 3.14159265358979 * 16.0)); };
    p.drawArc(ellipseRect(c.x1, c.y1, c.x2, c.aspect, scale), sixteenths(c.start), sixteenths(span));
}

void drawPoint(QImage& image, double scale, const DrawCall& c) {
    const QPoint px = toPixel(c.x1, c.y1);
    if (scale == 1.0) {
        if (image.rect().contains(px)) image.setPixel(px, c.color.argb());
        return;
    }
    const int x0 = static_cast<int>(std::floor(px.x() * scale)), y0 = static_cast<int>(std::floor(px.y() * scale));
    const int x1 = static_cast<int>(std::floor((px.x() + 1) * scale)), y1 = static_cast<int>(std::floor((px.y() + 1) * scale));
    QPainter p(&image);
    p.fillRect(QRect(x0, y0, std::max(1, x1 - x0), std::max(1, y1 - y0)), qtColor(c.color));
}

void drawPictureCall(QImage& image, double scale, const DrawCall& c) {
    QPainter p(&image);
    if (scale == 1.0) {
        p.drawImage(0, 0, c.picture);
        return;
    }
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    p.drawImage(QRectF(0, 0, c.picture.width() * scale, c.picture.height() * scale), c.picture);
}

void resizeImage(QImage& image, int width, int height, Rgb back) {
    if (width == image.width() && height == image.height()) return;
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(qtColor(back));
    QPainter p(&grown);
    p.drawImage(0, 0, image);
    p.end();
    image = std::move(grown);
}

inline uint32_t* row(QImage& image, int y) { return reinterpret_cast<uint32_t*>(image.scanLine(y)); }

// Scanline fill: each span of target colour is painted whole, and the rows
// above and below are searched for spans that touch it. `allowed` says which
// pixels may be painted besides having the target colour; `painted` hears
// of every span.
template <class Allowed, class Painted>
void scanlineFill(QImage& image, std::vector<QPoint> seeds, uint32_t target, uint32_t fill, Allowed allowed, Painted painted) {
    const int w = image.width(), h = image.height();
    auto match = [&](const uint32_t* line, int x, int y) { return (line[x] | 0xFF000000u) == target && allowed(x, y); };
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        uint32_t* line = row(image, s.y());
        if (!match(line, s.x(), s.y())) continue;
        int x0 = s.x(), x1 = s.x();
        while (x0 > 0 && match(line, x0 - 1, s.y())) --x0;
        while (x1 + 1 < w && match(line, x1 + 1, s.y())) ++x1;
        for (int x = x0; x <= x1; ++x) line[x] = fill;
        painted(s.y(), x0, x1);
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= h) continue;
            const uint32_t* other = row(image, ny);
            bool inSpan = false;
            for (int x = x0; x <= x1; ++x) {
                const bool m = match(other, x, ny);
                if (m && !inSpan) seeds.emplace_back(x, ny);
                inSpan = m;
            }
        }
    }
}

// The model's fill at device resolution: the connected area of the target
// colour reached from the centres of the model pixels that the model's fill
// painted, kept within one model pixel of them, so that the edge follows the
// outlines drawn at this resolution and the paint cannot run off elsewhere.
void drawScaledFill(QImage& image, double scale, const DrawCall& c) {
    const uint32_t target = c.color.argb() | 0xFF000000u, fill = c.fill.argb();
    const int mw = c.modelWidth, mh = c.modelHeight;
    if (target == fill || c.runs.empty() || mw <= 0 || mh <= 0) return;
    std::vector<uint8_t> near(static_cast<std::size_t>(mw) * mh, 0);
    for (const DrawCall::Run& r : c.runs) {
        const int x0 = std::max(0, r.x0 - 1), x1 = std::min(mw - 1, r.x1 + 1);
        for (int y = std::max(0, r.y - 1); y <= std::min(mh - 1, r.y + 1); ++y)
            std::fill(near.begin() + static_cast<std::ptrdiff_t>(y) * mw + x0, near.begin() + static_cast<std::ptrdiff_t>(y) * mw + x1 + 1, 1);
    }
    const int w = image.width(), h = image.height();
    std::vector<int> modelX(w), modelY(h);
    for (int x = 0; x < w; ++x) modelX[x] = std::min(mw - 1, static_cast<int>(x / scale));
    for (int y = 0; y < h; ++y) modelY[y] = std::min(mh - 1, static_cast<int>(y / scale));
    std::vector<QPoint> seeds;
    for (const DrawCall::Run& r : c.runs) {
        const int dy = static_cast<int>((r.y + 0.5) * scale);
        if (dy < 0 || dy >= h) continue;
        const uint32_t* line = row(image, dy);
        bool inSeed = false;
        for (int mx = r.x0; mx <= r.x1; ++mx) {
            const int dx = static_cast<int>((mx + 0.5) * scale);
            const bool m = dx >= 0 && dx < w && (line[dx] | 0xFF000000u) == target;
            if (m && !inSeed) seeds.emplace_back(dx, dy);
            inSeed = m;
        }
    }
    scanlineFill(
        image, std::move(seeds), target, fill,
        [&](int x, int y) { return near[static_cast<std::size_t>(modelY[y]) * mw + modelX[x]] != 0; }, [](int, int, int) {});
}

}  // namespace

int scaledPixels(int modelPixels, double scale) { return static_cast<int>(std::lround(modelPixels * scale)); }

void drawCallAt(QImage& target, double scale, const DrawCall& call) {
    switch (call.kind) {
        case DrawCall::Kind::Line: drawLine(target, scale, call); break;
        case DrawCall::Kind::Ellipse: drawEllipse(target, scale, call); break;
        case DrawCall::Kind::Arc: drawArc(target, scale, call); break;
        case DrawCall::Kind::Point: drawPoint(target, scale, call); break;
        case DrawCall::Kind::Picture: drawPictureCall(target, scale, call); break;
        case DrawCall::Kind::Resize:
            resizeImage(target, std::max(1, scaledPixels(call.px, scale)), std::max(1, scaledPixels(call.py, scale)), call.color);
            break;
        case DrawCall::Kind::Fill:
            if (scale != 1.0) {
                drawScaledFill(target, scale, call);
            } else {
                const uint32_t fill = call.fill.argb();
                for (const DrawCall::Run& r : call.runs) std::fill(row(target, r.y) + r.x0, row(target, r.y) + r.x1 + 1, fill);
            }
            break;
    }
}

const QImage& ScaledSurface::update(const Surface& s, double scale) {
    const SurfaceRaster& r = SurfaceRaster::of(s);
    if (scale != scale_ || r.clears != clears_ || done_ > r.calls.size()) {
        scale_ = scale;
        clears_ = r.clears;
        done_ = 0;
        image_ = QImage(std::max(1, scaledPixels(r.clearWidth, scale)), std::max(1, scaledPixels(r.clearHeight, scale)),
                        QImage::Format_RGB32);
        image_.fill(qtColor(r.clearColour));
    }
    for (; done_ < r.calls.size(); ++done_) drawCallAt(image_, scale_, r.calls[done_]);
    return image_;
}

Surface::Surface() : raster_(std::make_unique<SurfaceRaster>()) {
    raster_->image = QImage(1, 1, QImage::Format_RGB32);
    raster_->image.fill(qtColor(backColor_));
    raster_->clearColour = backColor_;
}

Surface::~Surface() = default;
Surface::Surface(Surface&&) noexcept = default;
Surface& Surface::operator=(Surface&&) noexcept = default;

int Surface::pixelWidth() const { return raster_->image.width(); }
int Surface::pixelHeight() const { return raster_->image.height(); }

void Surface::resizePixels(int width, int height) {
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    QImage& image = raster_->image;
    if (width == image.width() && height == image.height()) return;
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
    raster_->image.fill(qtColor(backColor_));
    raster_->calls.clear();
    raster_->clearColour = backColor_;
    raster_->clearWidth = raster_->image.width();
    raster_->clearHeight = raster_->image.height();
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
    drawLine(raster_->image, 1.0, c);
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
    drawEllipse(raster_->image, 1.0, c);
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
    drawArc(raster_->image, 1.0, c);
    raster_->calls.push_back(std::move(c));
    ++revision_;
}

void Surface::setPoint(float x, float y, Rgb color) {
    DrawCall c;
    c.kind = DrawCall::Kind::Point;
    c.x1 = x, c.y1 = y;
    c.color = color;
    drawPoint(raster_->image, 1.0, c);
    raster_->calls.push_back(std::move(c));
    ++revision_;
}

Rgb Surface::pixel(int px, int py) const {
    const QImage& image = raster_->image;
    if (px < 0 || py < 0 || px >= image.width() || py >= image.height()) return Rgb{};
    return Rgb::fromArgb(image.pixel(px, py));
}

Rgb Surface::point(float x, float y) const { return pixel(twipsToPixels(x), twipsToPixels(y)); }

void Surface::floodFill(int px, int py) {
    QImage& image = raster_->image;
    const int w = image.width(), h = image.height();
    if (px < 0 || py < 0 || px >= w || py >= h) return;
    const uint32_t target = row(image, py)[px] | 0xFF000000u;
    const uint32_t fill = fillColor_.argb();
    if (target == fill) return;
    DrawCall c;
    c.kind = DrawCall::Kind::Fill;
    c.px = px, c.py = py;
    c.color = Rgb::fromArgb(target);
    c.fill = fillColor_;
    c.modelWidth = w, c.modelHeight = h;
    scanlineFill(
        image, {QPoint(px, py)}, target, fill, [](int, int) { return true; },
        [&c](int y, int x0, int x1) { c.runs.push_back({y, x0, x1}); });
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
    if (!c.picture.load(QString::fromStdString(path))) return false;
    drawPictureCall(raster_->image, 1.0, c);
    raster_->calls.push_back(std::move(c));
    ++revision_;
    return true;
}

}  // namespace platform
