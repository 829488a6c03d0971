#include "Surface.h"

#include <QPainter>
#include <cmath>
#include <vector>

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

// The pixel rectangle of an ellipse by centre, radius and aspect. Pixel n
// stands for the twips that round to it, so its centre is n + 0.5 in the
// painter's coordinates; the outline is placed there, centred on the curve,
// and does not lean half a pixel up and left.
QRectF ellipseRect(float cx, float cy, float radius, float aspect) {
    double rx = radius, ry = radius;
    if (aspect < 1.0f)
        ry = radius * static_cast<double>(aspect);
    else
        rx = radius / static_cast<double>(aspect);
    const double px = std::lround(cx / kTwipsPerPixel) + 0.5, py = std::lround(cy / kTwipsPerPixel) + 0.5;
    const double prx = rx / kTwipsPerPixel, pry = ry / kTwipsPerPixel;
    return QRectF(px - prx, py - pry, 2 * prx, 2 * pry);
}

}  // namespace

Surface::Surface() : image_(1, 1, QImage::Format_RGB32) { image_.fill(qtColor(backColor_)); }

void Surface::resizePixels(int width, int height) {
    width = width < 1 ? 1 : width;
    height = height < 1 ? 1 : height;
    if (width == image_.width() && height == image_.height()) return;
    QImage grown(width, height, QImage::Format_RGB32);
    grown.fill(qtColor(backColor_));
    QPainter p(&grown);
    p.drawImage(0, 0, image_);
    p.end();
    image_ = std::move(grown);
}

void Surface::clear() { image_.fill(qtColor(backColor_)); }

void Surface::line(float x1, float y1, float x2, float y2, Rgb color) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(qtColor(color), drawWidth_, qtPenStyle(drawStyle_), Qt::RoundCap));
    p.drawLine(toPixel(x1, y1), toPixel(x2, y2));
}

void Surface::ellipse(float cx, float cy, float radius, Rgb color, float aspect) {
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(qtColor(color), drawWidth_, qtPenStyle(drawStyle_)));
    p.setBrush(fillStyle_ == FillStyle::Solid ? QBrush(qtColor(fillColor_)) : QBrush(Qt::NoBrush));
    p.drawEllipse(ellipseRect(cx, cy, radius, aspect));
}

void Surface::arc(float cx, float cy, float radius, Rgb color, double start, double end, float aspect) {
    constexpr double twoPi = 2 * 3.14159265358979;
    double span = end - start;
    while (span <= 0) span += twoPi;
    while (span > twoPi) span -= twoPi;
    QPainter p(&image_);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(qtColor(color), drawWidth_, qtPenStyle(drawStyle_), Qt::FlatCap));
    const auto sixteenths = [](double radians) { return static_cast<int>(std::lround(radians * 180.0 / 3.14159265358979 * 16.0)); };
    p.drawArc(ellipseRect(cx, cy, radius, aspect), sixteenths(start), sixteenths(span));
}

void Surface::setPoint(float x, float y, Rgb color) {
    const QPoint px = toPixel(x, y);
    if (image_.rect().contains(px)) image_.setPixel(px, color.argb());
}

Rgb Surface::pixel(int px, int py) const {
    if (px < 0 || py < 0 || px >= image_.width() || py >= image_.height()) return Rgb{};
    return Rgb::fromArgb(image_.pixel(px, py));
}

Rgb Surface::point(float x, float y) const { return pixel(twipsToPixels(x), twipsToPixels(y)); }

void Surface::floodFill(int px, int py) {
    const int w = image_.width(), h = image_.height();
    if (px < 0 || py < 0 || px >= w || py >= h) return;
    auto row = [this](int y) { return reinterpret_cast<uint32_t*>(image_.scanLine(y)); };
    const uint32_t target = row(py)[px] | 0xFF000000u;
    const uint32_t fill = fillColor_.argb();
    if (target == fill) return;

    // Scanline fill: each span of target colour is painted whole, and the rows
    // above and below are searched for spans that touch it.
    std::vector<QPoint> seeds{QPoint(px, py)};
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        uint32_t* line = row(s.y());
        if ((line[s.x()] | 0xFF000000u) != target) continue;
        int x0 = s.x(), x1 = s.x();
        while (x0 > 0 && (line[x0 - 1] | 0xFF000000u) == target) --x0;
        while (x1 + 1 < w && (line[x1 + 1] | 0xFF000000u) == target) ++x1;
        for (int x = x0; x <= x1; ++x) line[x] = fill;
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= h) continue;
            const uint32_t* other = row(ny);
            bool inSpan = false;
            for (int x = x0; x <= x1; ++x) {
                const bool match = (other[x] | 0xFF000000u) == target;
                if (match && !inSpan) seeds.emplace_back(x, ny);
                inSpan = match;
            }
        }
    }
}

bool Surface::drawPicture(const std::string& path) {
    QImage picture;
    if (!picture.load(QString::fromStdString(path))) return false;
    QPainter p(&image_);
    p.drawImage(0, 0, picture);
    return true;
}

}  // namespace platform
