// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadoutGraph.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "Readout.h"
#include "ReadoutWindow.h"

namespace vesmora {

namespace {

using platform::Rgb;
using platform::Surface;

enum class Marker { Circle, Square, Triangle, Cross };

// One line of the graph: its legend, its look and its value in a reading
// (none where the place does not exist then).
struct Series {
    const char* name;
    std::vector<float> dashes;  // on, off, on, off ... in twips; empty is a solid line
    Marker marker;
    Rgb color;
    bool temperatureAxis;
    std::optional<double> (*value)(const Measurement&);
};

const std::vector<Series>& AllSeries() {
    static const std::vector<Series> all = {
        {"dissolt",
         {},
         Marker::Circle,
         {0, 0, 170},
         false,
         [](const Measurement& m) { return m.hasSolid ? std::optional<double>(m.dissolvedTotal) : std::nullopt; }},
        {"als cristalls",
         {150, 90},
         Marker::Square,
         {170, 0, 0},
         false,
         [](const Measurement& m) {
             return m.hasCrystal1 ? std::optional<double>(m.crystal1 + m.crystal2) : std::nullopt;
         }},
        {"passat pel filtre",
         {30, 60},
         Marker::Triangle,
         {0, 110, 0},
         false,
         [](const Measurement& m) { return m.hasFilter ? std::optional<double>(m.receiver) : std::nullopt; }},
        {"temperatura",
         {150, 60, 30, 60},
         Marker::Cross,
         {0, 0, 0},
         true,
         [](const Measurement& m) { return std::optional<double>(m.temperature); }},
    };
    return all;
}

constexpr float kTemperatureTop = 100;  // °C at the top of the right axis
constexpr float kMarkerSize = 70;       // twips across
constexpr int kMarkersPerLine = 10;

// The plot's frame inside the picture box, in twips.
struct Plot {
    float left, top, right, bottom;
    double timeEnd, particleTop;
    float x(double seconds) const { return left + static_cast<float>(seconds / timeEnd) * (right - left); }
    float y(double value, double axisTop) const {
        return bottom - static_cast<float>(std::clamp(value / axisTop, 0.0, 1.0)) * (bottom - top);
    }
};

Plot PlotOf(const frmMesures& w) {
    const float width = w.picGrafica.width(), height = w.picGrafica.height();
    return {width * 0.14f, height * 0.08f, width * 0.84f, height * 0.66f, 10, 1};
}

struct Point {
    float x, y;
};

// A polyline drawn in solid pieces, so that its dashes run on across its
// points at whatever spacing the readings have.
void DashedPolyline(Surface& s, const std::vector<Point>& points, const std::vector<float>& dashes, Rgb color) {
    if (dashes.empty()) {
        for (std::size_t i = 1; i < points.size(); ++i)
            s.line(points[i - 1].x, points[i - 1].y, points[i].x, points[i].y, color);
        return;
    }
    std::size_t dash = 0;
    float left = dashes[0];
    for (std::size_t i = 1; i < points.size(); ++i) {
        Point a = points[i - 1];
        const Point b = points[i];
        float length = std::hypot(b.x - a.x, b.y - a.y);
        while (length > 0) {
            const float step = std::min(left, length);
            const float t = step / length;
            const Point c{a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
            if (dash % 2 == 0) s.line(a.x, a.y, c.x, c.y, color);
            a = c;
            length -= step;
            left -= step;
            if (left <= 0) {
                dash = (dash + 1) % dashes.size();
                left = dashes[dash];
            }
        }
    }
}

void DrawMarker(Surface& s, Marker marker, Point p, Rgb color) {
    const float r = kMarkerSize / 2;
    switch (marker) {
        case Marker::Circle: s.ellipse(p.x, p.y, r, color); break;
        case Marker::Square:
            s.line(p.x - r, p.y - r, p.x + r, p.y - r, color);
            s.line(p.x + r, p.y - r, p.x + r, p.y + r, color);
            s.line(p.x + r, p.y + r, p.x - r, p.y + r, color);
            s.line(p.x - r, p.y + r, p.x - r, p.y - r, color);
            break;
        case Marker::Triangle:
            s.line(p.x, p.y - r, p.x + r, p.y + r, color);
            s.line(p.x + r, p.y + r, p.x - r, p.y + r, color);
            s.line(p.x - r, p.y + r, p.x, p.y - r, color);
            break;
        case Marker::Cross:
            s.line(p.x - r, p.y - r, p.x + r, p.y + r, color);
            s.line(p.x - r, p.y + r, p.x + r, p.y - r, color);
            break;
    }
}

void DrawAxes(Surface& s, const Plot& p) {
    const Rgb black{0, 0, 0}, grid{210, 210, 210};
    for (int k = 1; k <= 2; ++k) {
        const float y = p.bottom - (p.bottom - p.top) * k / 2, x = p.left + (p.right - p.left) * k / 2;
        s.line(p.left, y, p.right, y, grid);
        s.line(x, p.top, x, p.bottom, grid);
    }
    s.line(p.left, p.top, p.left, p.bottom, black);
    s.line(p.left, p.bottom, p.right, p.bottom, black);
    s.line(p.right, p.top, p.right, p.bottom, black);
    const float tick = 60;
    for (int k = 0; k <= 2; ++k) {
        const float y = p.bottom - (p.bottom - p.top) * k / 2, x = p.left + (p.right - p.left) * k / 2;
        s.line(p.left - tick, y, p.left, y, black);
        s.line(p.right, y, p.right + tick, y, black);
        s.line(x, p.bottom, x, p.bottom + tick, black);
    }
}

// A series' points, a reading less than a pixel (15 twips) from the last one
// kept left out: a long experiment draws no more than the plot can show.
std::vector<Point> PointsOf(const frmMesures& w, const Series& series, const Plot& p) {
    std::vector<Point> points;
    const double top = series.temperatureAxis ? kTemperatureTop : p.particleTop;
    for (std::size_t i = 0; i < w.readings.size(); ++i) {
        const Measurement& m = w.readings[i];
        const auto v = series.value(m);
        if (!v) continue;
        const Point next{p.x(m.seconds), p.y(*v, top)};
        const bool last = i + 1 == w.readings.size();
        if (!points.empty() && !last && std::abs(next.x - points.back().x) < 15 &&
            std::abs(next.y - points.back().y) < 15)
            continue;
        points.push_back(next);
    }
    return points;
}

void DrawSeries(Surface& s, const Series& series, const std::vector<Point>& points, std::size_t index) {
    DashedPolyline(s, points, series.dashes, series.color);
    if (points.size() == 1) DrawMarker(s, series.marker, points[0], series.color);
    // A few markers along the line, each series' a little apart from the others'.
    const std::size_t every = std::max<std::size_t>(1, points.size() / kMarkersPerLine);
    for (std::size_t i = (every * index) / 4; i < points.size(); i += every)
        DrawMarker(s, series.marker, points[i], series.color);
}

// The legend's row `slot`: a piece of the line with its marker, and its name.
void DrawLegend(frmMesures& w, const Series& series, int slot, std::size_t labelIndex) {
    const float width = w.picGrafica.width(), height = w.picGrafica.height();
    const float x = slot % 2 == 0 ? width * 0.03f : width * 0.52f;
    const float y = height * (slot < 2 ? 0.87f : 0.95f);
    Surface& s = w.picGrafica.surface();
    DashedPolyline(s, {{x, y}, {x + width * 0.10f, y}}, series.dashes, series.color);
    DrawMarker(s, series.marker, {x + width * 0.05f, y}, series.color);
    platform::Label& l = *w.lblSerie[labelIndex];
    l.move(x + width * 0.12f, y - l.height() / 2, l.width(), l.height());
    l.setCaption(series.name);
    l.show();
}

std::string AxisNumber(double v) { return CatalanNumber(v, v == std::floor(v) ? 0 : 1); }

void SetAxisNumbers(frmMesures& w, const Plot& p) {
    for (int k = 0; k < 3; ++k) {
        w.lblTemps[k]->setCaption(AxisNumber(p.timeEnd * k / 2));
        w.lblParticules[k]->setCaption(AxisNumber(p.particleTop * k / 2));
        w.lblTemperatura[k]->setCaption(AxisNumber(kTemperatureTop * k / 2));
    }
}

}  // namespace

const char* GraphLineName(int k) { return AllSeries().at(k).name; }

double TimeAxisEnd(double seconds) {
    for (double decade = 10;; decade *= 10)
        for (double step : {1.0, 2.0, 5.0})
            if (step * decade >= seconds || decade > 1e9) return step * decade;
}

void PlaceGraphLabels(frmMesures& w, float s) {
    const Plot p = PlotOf(w);
    const float width = w.picGrafica.width(), h = 260 * s;
    const auto place = [&](platform::Label& l, float left, float top, float wide, platform::TextAlign align) {
        l.move(left, top, wide, h);
        l.setAlignment(align);
        l.setFontSize(8 * s);
    };
    using platform::TextAlign;
    for (int k = 0; k < 3; ++k) {
        const float y = p.bottom - (p.bottom - p.top) * k / 2 - h / 2;
        const float x = p.left + (p.right - p.left) * k / 2;
        place(*w.lblParticules[k], 0, y, p.left - 90 * s, TextAlign::Right);
        place(*w.lblTemperatura[k], p.right + 90 * s, y, width - p.right - 90 * s, TextAlign::Left);
        place(*w.lblTemps[k], x - 400 * s, p.bottom + 80 * s, 800 * s, TextAlign::Center);
    }
    place(w.lblEixParticules, 60 * s, 20 * s, width / 2, TextAlign::Left);
    place(w.lblEixTemperatura, width / 2, 20 * s, width / 2 - 60 * s, TextAlign::Right);
    place(w.lblEixTemps, p.left, p.bottom + 340 * s, p.right - p.left, TextAlign::Center);
    for (platform::Label* l : w.lblSerie) place(*l, 0, 0, width * 0.35f, TextAlign::Left);
}

void DrawReadingsGraph(frmMesures& w) {
    Plot p = PlotOf(w);
    for (const Measurement& m : w.readings) {
        p.timeEnd = std::max(p.timeEnd, TimeAxisEnd(m.seconds));
        if (m.hasSolid) p.particleTop = std::max<double>(p.particleTop, m.solid);
    }
    Surface& s = w.picGrafica.surface();
    s.clear();
    s.setDrawStyle(platform::PenStyle::Solid);
    s.setFillStyle(platform::FillStyle::Transparent);
    s.setDrawWidth(1);
    DrawAxes(s, p);
    SetAxisNumbers(w, p);
    s.setDrawWidth(2);
    int slot = 0;
    for (std::size_t k = 0; k < AllSeries().size(); ++k) {
        const Series& series = AllSeries()[k];
        const std::vector<Point> points = w.drawn[k] ? PointsOf(w, series, p) : std::vector<Point>{};
        if (points.empty()) {
            w.lblSerie[k]->hide();
            continue;
        }
        DrawSeries(s, series, points, k);
        DrawLegend(w, series, slot++, k);
    }
    w.picGrafica.surfaceChanged();
}

}  // namespace vesmora
