// SPDX-License-Identifier: GPL-3.0-or-later
#include "RasterPaint.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

#include "platform/toolkit/Maths.h"

namespace platform::paint {

namespace {

namespace maths = platform::maths;

constexpr double kPi = 3.14159265358979323846;
// The control-point distance of a quarter ellipse, as a fraction of its radius.
constexpr double kKappa = 0.5522847498;

Point lerp(Point a, Point b, double t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

Point at(const Cubic& c, double t) {
    const Point a = lerp(c.p0, c.p1, t), b = lerp(c.p1, c.p2, t), d = lerp(c.p2, c.p3, t);
    const Point e = lerp(a, b, t), f = lerp(b, d, t);
    return lerp(e, f, t);
}

// The part of a curve between parameters t0 and t1 (de Casteljau twice).
Cubic part(const Cubic& c, double t0, double t1) {
    auto splitRight = [](const Cubic& k, double t) {
        const Point a = lerp(k.p0, k.p1, t), b = lerp(k.p1, k.p2, t), d = lerp(k.p2, k.p3, t);
        const Point e = lerp(a, b, t), f = lerp(b, d, t);
        return Cubic{lerp(e, f, t), f, d, k.p3};
    };
    auto splitLeft = [](const Cubic& k, double t) {
        const Point a = lerp(k.p0, k.p1, t), b = lerp(k.p1, k.p2, t), d = lerp(k.p2, k.p3, t);
        const Point e = lerp(a, b, t), f = lerp(b, d, t);
        return Cubic{k.p0, a, e, lerp(e, f, t)};
    };
    Cubic r = t0 > 0 ? splitRight(c, t0) : c;
    if (t1 < 1) r = splitLeft(r, (t1 - t0) / (1 - t0));
    return r;
}

// The quarter of the unit circle from angle q·90° to (q + 1)·90°,
// counter-clockwise on screen (y down), as one curve.
Cubic unitQuarter(int q) {
    const double a0 = q * kPi / 2, a1 = (q + 1) * kPi / 2;
    const Point p0{maths::cos(a0), -maths::sin(a0)}, p3{maths::cos(a1), -maths::sin(a1)};
    const Point t0{-maths::sin(a0), -maths::cos(a0)}, t1{-maths::sin(a1), -maths::cos(a1)};
    auto clean = [](Point p) {
        auto c = [](double v) {
            return std::abs(v) < 1e-12 ? 0.0 : (std::abs(std::abs(v) - 1) < 1e-12 ? std::copysign(1.0, v) : v);
        };
        return Point{c(p.x), c(p.y)};
    };
    return Cubic{clean(p0), clean({p0.x + kKappa * t0.x, p0.y + kKappa * t0.y}),
                 clean({p3.x - kKappa * t1.x, p3.y - kKappa * t1.y}), clean(p3)};
}

// The parameter of a unit quarter whose point lies at `angle` (radians)
// from the quarter's start, found by bisection on the point's own angle.
double parameterAt(const Cubic& quarter, double startAngle, double angle) {
    double lo = 0, hi = 1;
    for (int i = 0; i < 40; ++i) {
        const double mid = (lo + hi) / 2;
        const Point p = at(quarter, mid);
        double a = maths::atan2(-p.y, p.x) - startAngle;
        while (a < -kPi) a += 2 * kPi;
        while (a > kPi) a -= 2 * kPi;
        (a < angle ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

Cubic reversed(const Cubic& c) { return {c.p3, c.p2, c.p1, c.p0}; }

Cubic placed(const Cubic& c, double cx, double cy, double rx, double ry) {
    auto m = [&](Point p) { return Point{cx + p.x * rx, cy + p.y * ry}; };
    return {m(c.p0), m(c.p1), m(c.p2), m(c.p3)};
}

}  // namespace

std::vector<Cubic> arcCurves(double x, double y, double w, double h, double startDegrees, double sweepDegrees) {
    std::vector<Cubic> out;
    if (w == 0 || h == 0 || sweepDegrees == 0) return out;
    sweepDegrees = std::clamp(sweepDegrees, -360.0, 360.0);
    const double cx = x + w / 2, cy = y + h / 2, rx = w / 2, ry = h / 2;
    // Work counter-clockwise from the lower angle; a clockwise arc is the
    // same curves taken backwards.
    const bool clockwise = sweepDegrees < 0;
    double from = clockwise ? startDegrees + sweepDegrees : startDegrees;
    const double length = std::abs(sweepDegrees);
    from = std::fmod(from, 360.0);
    if (from < 0) from += 360.0;
    double done = 0;
    while (done < length - 1e-9) {
        const double a = from + done;
        const int q = static_cast<int>(std::floor(a / 90.0 + 1e-9));
        const double qStart = q * 90.0;
        const double inQuarter = a - qStart;
        const double step = std::min(90.0 - inQuarter, length - done);
        const Cubic unit = unitQuarter(((q % 4) + 4) % 4);
        const double qs = ((q % 4 + 4) % 4) * kPi / 2;
        const double t0 = inQuarter <= 1e-9 ? 0.0 : parameterAt(unit, qs, inQuarter * kPi / 180);
        const double t1 = inQuarter + step >= 90.0 - 1e-9 ? 1.0 : parameterAt(unit, qs, (inQuarter + step) * kPi / 180);
        out.push_back(placed(t0 == 0 && t1 == 1 ? unit : part(unit, t0, t1), cx, cy, rx, ry));
        done += step;
    }
    if (clockwise) {
        std::reverse(out.begin(), out.end());
        for (Cubic& c : out) c = reversed(c);
    }
    return out;
}

void fillContours(Raster& r, const Contours& contours, uint32_t argb) {
    struct Edge {
        double x0, y0, x1, y1;
        int dir;
        double slope;  // across a pixel down, to 1/65536 towards zero
    };
    // Points are taken to 1/64 of a pixel, towards zero, as a rasterizer's
    // fixed point takes them, so that a curve that only touches a pixel's
    // centre falls the same side of it.
    auto fixed = [](Point p) { return Point{std::round(p.x * 64) / 64, std::round(p.y * 64) / 64}; };
    std::vector<Edge> edges;
    double top = 1e300, bottom = -1e300;
    for (const auto& c : contours) {
        for (std::size_t i = 0; i < c.size(); ++i) {
            const Point a = fixed(c[i]), b = fixed(c[(i + 1) % c.size()]);
            if (a.y == b.y) continue;
            if (a.y < b.y)
                edges.push_back({a.x, a.y, b.x, b.y, 1, 0});
            else
                edges.push_back({b.x, b.y, a.x, a.y, -1, 0});
            Edge& e = edges.back();
            e.slope = std::trunc((e.x1 - e.x0) / (e.y1 - e.y0) * 65536) / 65536;
            top = std::min(top, std::min(a.y, b.y));
            bottom = std::max(bottom, std::max(a.y, b.y));
        }
    }
    if (edges.empty()) return;
    std::sort(edges.begin(), edges.end(), [](const Edge& a, const Edge& b) { return a.y0 < b.y0; });
    // A pixel is inside when its centre lies after an edge that starts the
    // inside and no further than the edge that ends it: (a, b] across and
    // down, as the painter's own aliased fill has it.
    const int y0 = std::max(0, static_cast<int>(std::floor(top + 0.5)));
    const int y1 = std::min(r.height() - 1, static_cast<int>(std::floor(bottom + 0.5)));
    struct Crossing {
        double x;
        int dir;
    };
    std::vector<Crossing> xs;
    std::vector<const Edge*> active;
    std::size_t next = 0;
    for (int y = y0; y <= y1; ++y) {
        const double yc = y + 0.5;
        while (next < edges.size() && edges[next].y0 < yc) active.push_back(&edges[next++]);
        xs.clear();
        std::size_t keep = 0;
        for (const Edge* e : active) {
            if (e->y1 < yc) continue;
            active[keep++] = e;
            xs.push_back({e->x0 + (yc - e->y0) * e->slope, e->dir});
        }
        active.resize(keep);
        std::sort(xs.begin(), xs.end(), [](const Crossing& a, const Crossing& b) { return a.x < b.x; });
        int winding = 0;
        uint32_t* line = r.row(y);
        for (std::size_t i = 0; i + 1 < xs.size(); ++i) {
            winding += xs[i].dir;
            if (winding == 0) continue;
            const int a = std::max(0, static_cast<int>(std::floor(xs[i].x + 0.5)));
            const int b = std::min(r.width(), static_cast<int>(std::floor(xs[i + 1].x + 0.5)));
            if (a < b) Raster::fillWords(line + a, static_cast<std::size_t>(b - a), argb);
        }
    }
}

namespace {

// The offset of each point of a polyline by `d` to its left (on screen, y
// down: the left of the direction of travel), joints mitred.
std::vector<Point> offsetLine(const std::vector<Point>& p, double d, bool closed) {
    const std::size_t n = p.size();
    std::vector<Point> out(n);
    auto normal = [&](std::size_t i, std::size_t j) {
        const double dx = p[j].x - p[i].x, dy = p[j].y - p[i].y, l = maths::hypot(dx, dy);
        return l == 0 ? Point{0, 0} : Point{dy / l, -dx / l};
    };
    for (std::size_t i = 0; i < n; ++i) {
        Point a{0, 0}, b{0, 0};
        if (i > 0 || closed) a = normal(i == 0 ? n - 1 : i - 1, i);
        if (i + 1 < n || closed) b = normal(i, (i + 1) % n);
        if (a.x == 0 && a.y == 0) a = b;
        if (b.x == 0 && b.y == 0) b = a;
        Point m{a.x + b.x, a.y + b.y};
        const double ml = maths::hypot(m.x, m.y);
        if (ml < 1e-9) {
            m = a;
        } else {
            m = {m.x / ml, m.y / ml};
            const double cosHalf = m.x * a.x + m.y * a.y;
            const double k = cosHalf > 0.25 ? 1 / cosHalf : 4;
            m = {m.x * k, m.y * k};
        }
        out[i] = {p[i].x + m.x * d, p[i].y + m.y * d};
    }
    return out;
}

// A round end of radius `radius` around `c`, from `from` (a point at that
// distance, on the pen's left) round the tip ahead to the right side: two
// quarter curves, flattened as a painter flattens them.
void addCap(std::vector<Point>& out, Point c, Point from, double radius) {
    const Point n{(from.x - c.x) / radius, (from.y - c.y) / radius};  // the left normal
    const Point t{-n.y, n.x};                                         // ahead
    const double k = radius * kKappa;
    const Point a = from, tip{c.x + t.x * radius, c.y + t.y * radius}, b{c.x - n.x * radius, c.y - n.y * radius};
    const Cubic first{a, {a.x + t.x * k, a.y + t.y * k}, {tip.x + n.x * k, tip.y + n.y * k}, tip};
    const Cubic second{tip, {tip.x - n.x * k, tip.y - n.y * k}, {b.x + t.x * k, b.y + t.y * k}, b};
    flattenCoarsely(std::vector<Cubic>{first, second}, out);
    out.pop_back();  // the right side starts there
}

}  // namespace

namespace {

// One offset of a curve by `d` to the left of its travel: each point of the
// control polygon moved along the normals of its sides (the mean of the two
// at an inner point, lengthened to keep the sides' distance); nothing when
// the curve is a point. `good` tells whether the offset stays within the
// threshold of the true one at a quarter, a half and three quarters.
bool shiftedOnce(const Cubic& c, double d, double threshold, Cubic& out, bool& good) {
    auto same = [](Point a, Point b) {
        auto eq = [](double x, double y) {
            return std::abs(x - y) * 1000000000000.0 <= std::min(std::abs(x), std::abs(y)) || (x == y);
        };
        return eq(a.x, b.x) && eq(a.y, b.y);
    };
    Point pts[4];
    int map[4];
    int np = 0;
    pts[np++] = c.p0;
    map[0] = 0;
    if (!same(c.p0, c.p1)) pts[np++] = c.p1;
    map[1] = np - 1;
    if (!same(c.p1, c.p2)) pts[np++] = c.p2;
    map[2] = np - 1;
    if (!same(c.p2, c.p3)) pts[np++] = c.p3;
    map[3] = np - 1;
    if (np == 1) return false;
    auto unitNormal = [](Point a, Point b) {
        const double dx = b.x - a.x, dy = b.y - a.y, l = maths::hypot(dx, dy);
        return Point{dy / l, -dx / l};
    };
    if (maths::hypot(pts[1].x - pts[0].x, pts[1].y - pts[0].y) == 0) return false;
    Point shifted[4];
    Point prev = unitNormal(pts[0], pts[1]);
    shifted[0] = {pts[0].x + d * prev.x, pts[0].y + d * prev.y};
    for (int i = 1; i < np - 1; ++i) {
        const Point next = unitNormal(pts[i], pts[i + 1]);
        const double r = 1.0 + prev.x * next.x + prev.y * next.y;
        if (std::abs(r) <= 1e-12) {
            shifted[i] = {pts[i].x + d * prev.x, pts[i].y + d * prev.y};
        } else {
            const double k = d / r;
            shifted[i] = {pts[i].x + k * (prev.x + next.x), pts[i].y + k * (prev.y + next.y)};
        }
        prev = next;
    }
    shifted[np - 1] = {pts[np - 1].x + d * prev.x, pts[np - 1].y + d * prev.y};
    out = {shifted[map[0]], shifted[map[1]], shifted[map[2]], shifted[map[3]]};
    good = true;
    if (np <= 2) return true;
    const double d2 = d * d;
    for (int i = 1; i < 4 && good; ++i) {
        const double t = i / 4.0;
        const Point a = at(c, t), b = at(out, t);
        const double dist = (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
        if (std::abs(dist - d2) > threshold * d2) good = false;
        // The curve's normal there: its derivative turned a quarter.
        const double u = 1 - t;
        const Point der{3 * (u * u * (c.p1.x - c.p0.x) + 2 * u * t * (c.p2.x - c.p1.x) + t * t * (c.p3.x - c.p2.x)),
                        3 * (u * u * (c.p1.y - c.p0.y) + 2 * u * t * (c.p2.y - c.p1.y) + t * t * (c.p3.y - c.p2.y))};
        const Point n{der.y, -der.x};
        const double l = std::abs(n.x) + std::abs(n.y);
        if (good && l != 0 && std::abs(n.x * (a.y - b.y) - n.y * (a.x - b.x)) / l > threshold * std::abs(d))
            good = false;
    }
    return true;
}

std::pair<Cubic, Cubic> halves(const Cubic& c) {
    const Point a = lerp(c.p0, c.p1, 0.5), b = lerp(c.p1, c.p2, 0.5), e = lerp(c.p2, c.p3, 0.5);
    const Point f = lerp(a, b, 0.5), g = lerp(b, e, 0.5), m = lerp(f, g, 0.5);
    return {Cubic{c.p0, a, f, m}, Cubic{m, g, e, c.p3}};
}

// The offset of a curve as curves, halving it until each half's offset is
// good enough; a looser threshold when that would take too many.
void offsetCurve(const Cubic& c, double d, std::vector<Cubic>& out) {
    constexpr int kMax = 31;
    double threshold = 0.25;
    const std::size_t start = out.size();
    for (;;) {
        out.resize(start);
        std::vector<Cubic> stack{c};
        bool redo = false;
        while (!stack.empty()) {
            if (stack.size() == 10 || static_cast<int>(out.size() - start) == kMax - static_cast<int>(stack.size())) {
                redo = true;
                break;
            }
            Cubic shifted;
            bool good = false;
            if (!shiftedOnce(stack.back(), d, threshold, shifted, good)) {
                stack.pop_back();
            } else if (good) {
                out.push_back(shifted);
                stack.pop_back();
            } else {
                const auto [first, second] = halves(stack.back());
                stack.back() = second;
                stack.push_back(first);
            }
        }
        if (!redo) return;
        threshold *= 1.5;
        if (threshold > 2.0) {
            while (!stack.empty()) {
                Cubic shifted;
                bool good = false;
                if (shiftedOnce(stack.back(), d, threshold, shifted, good)) out.push_back(shifted);
                stack.pop_back();
            }
            return;
        }
    }
}

// Points along a curve as a painter flattens it: halved until both inner
// control points lie within `threshold` of the chord (nine halvings at most).
void flattenCoarsely(const Cubic& c, std::vector<Point>& out, double threshold = 0.25) {
    struct Item {
        Cubic c;
        int level;
    };
    std::vector<Item> stack{{c, 9}};
    while (!stack.empty()) {
        const Item it = stack.back();
        const Cubic& b = it.c;
        const double dy = b.p3.y - b.p0.y, dx = b.p3.x - b.p0.x;
        double l = std::abs(dx) + std::abs(dy), d;
        if (l > 1.) {
            d = std::abs(dx * (b.p0.y - b.p1.y) - dy * (b.p0.x - b.p1.x)) +
                std::abs(dx * (b.p0.y - b.p2.y) - dy * (b.p0.x - b.p2.x));
        } else {
            d = std::abs(b.p0.x - b.p1.x) + std::abs(b.p0.y - b.p1.y) + std::abs(b.p0.x - b.p2.x) +
                std::abs(b.p0.y - b.p2.y);
            l = 1.;
        }
        if (d < threshold * l || it.level == 0) {
            out.push_back(b.p3);
            stack.pop_back();
        } else {
            const auto [first, second] = halves(b);
            stack.back() = {second, it.level - 1};
            stack.push_back({first, it.level - 1});
        }
    }
}

// One side of a pen along curves: their offsets, flattened.
void penSide(const std::vector<Cubic>& curves, double d, std::vector<Point>& out) {
    std::vector<Cubic> offsets;
    for (const Cubic& c : curves) {
        offsets.clear();
        offsetCurve(c, d, offsets);
        for (const Cubic& o : offsets) {
            if (out.empty() || out.back().x != o.p0.x || out.back().y != o.p0.y) out.push_back(o.p0);
            flattenCoarsely(o, out);
        }
    }
}

}  // namespace

Contours strokeCurvesOutline(const std::vector<Cubic>& curves, double width, bool closed) {
    Contours out;
    if (curves.empty()) return out;
    std::vector<Cubic> back;
    for (auto it = curves.rbegin(); it != curves.rend(); ++it) back.push_back(reversed(*it));
    std::vector<Point> left, right;
    penSide(curves, width / 2, left);
    penSide(back, width / 2, right);
    if (closed) {
        out.push_back(std::move(left));
        out.push_back(std::move(right));
        return out;
    }
    left.insert(left.end(), right.begin(), right.end());
    out.push_back(std::move(left));
    return out;
}

void flattenCoarsely(const std::vector<Cubic>& curves, std::vector<Point>& out) {
    for (const Cubic& c : curves) {
        if (out.empty()) out.push_back(c.p0);
        flattenCoarsely(c, out);
    }
}

Contours strokeOutline(const std::vector<Point>& line0, double width, bool closed, bool roundCaps) {
    std::vector<Point> line;
    for (const Point& q : line0)
        if (line.empty() || q.x != line.back().x || q.y != line.back().y) line.push_back(q);
    if (closed && line.size() > 1 && line.front().x == line.back().x && line.front().y == line.back().y)
        line.pop_back();
    const double h = width / 2;
    Contours out;
    if (line.size() == 1) {
        if (!roundCaps) return out;
        std::vector<Point> dot;
        dot.reserve(96);
        for (int i = 0; i < 96; ++i)
            dot.push_back({line[0].x + h * maths::cos(2 * kPi * i / 96), line[0].y + h * maths::sin(2 * kPi * i / 96)});
        out.push_back(std::move(dot));
        return out;
    }
    if (line.empty()) return out;
    const std::vector<Point> left = offsetLine(line, h, closed), right = offsetLine(line, -h, closed);
    if (closed) {
        out.push_back(left);
        out.emplace_back(right.rbegin(), right.rend());
        return out;
    }
    std::vector<Point> c(left.begin(), left.end());
    if (roundCaps) addCap(c, line.back(), left.back(), h);
    c.insert(c.end(), right.rbegin(), right.rend());
    if (roundCaps) addCap(c, line.front(), right.front(), h);
    out.push_back(std::move(c));
    return out;
}

namespace {

// A one-pixel pen walking lines in 26.6 fixed point, one pixel a row (or
// column) along the longer axis. Between the lines of one path it leaves out
// a pixel drawn twice and puts in one where a turn would leave a gap.
class ThinPen {
public:
    enum Dir { None = 0, Down = 1, Up = 2, Right = 4, Left = 8, Vertical = 3, Horizontal = 12 };
    enum Caps { NoCaps = 0, Begin = 1, End = 2 };

    ThinPen(Raster& r, uint32_t argb) : r_(r), argb_(argb) {}

    void startPath() {
        lastX_ = INT_MIN;
        lastY_ = INT_MIN;
    }
    // For a closed path: where its last line ends, so its first line joins it.
    void lastLineOfClosedPath(double x1, double y1, double x2, double y2);
    void line(double x1, double y1, double x2, double y2, int caps);
    void curve(const Cubic& c, int caps) { subdivide(c, 6, caps); }
    void point(double x, double y) { plot(static_cast<int>(std::lround(x)), static_cast<int>(std::lround(y))); }

private:
    void plot(int x, int y) {
        if (x >= 0 && y >= 0 && x < r_.width() && y < r_.height()) r_.set(x, y, argb_);
    }
    bool clip(double& x1, double& y1, double& x2, double& y2);
    void subdivide(const Cubic& c, int level, int caps);
    static int fixed(double v) { return static_cast<int>(v * 64.0); }
    static int divide(int a, int b) {
        return std::abs(a) > 0x7fff ? static_cast<int>((static_cast<long long>(a) << 16) / b) : (a << 16) / b;
    }

    Raster& r_;
    uint32_t argb_;
    int lastX_ = -1, lastY_ = -1;
    int lastDir_ = None;
    bool lastAxisAligned_ = false;
};

bool ThinPen::clip(double& x1, double& y1, double& x2, double& y2) {
    const double xmin = -1, xmax = r_.width() + 1, ymin = -1, ymax = r_.height() + 1;
    if (x1 < xmin) {
        if (x2 <= xmin) return lastX_ = -1, true;
        y1 += (y2 - y1) / (x2 - x1) * (xmin - x1);
        x1 = xmin;
    } else if (x1 > xmax) {
        if (x2 >= xmax) return lastX_ = -1, true;
        y1 += (y2 - y1) / (x2 - x1) * (xmax - x1);
        x1 = xmax;
    }
    if (x2 < xmin) {
        lastX_ = -1;
        y2 += (y2 - y1) / (x2 - x1) * (xmin - x2);
        x2 = xmin;
    } else if (x2 > xmax) {
        lastX_ = -1;
        y2 += (y2 - y1) / (x2 - x1) * (xmax - x2);
        x2 = xmax;
    }
    if (y1 < ymin) {
        if (y2 <= ymin) return lastX_ = -1, true;
        x1 += (x2 - x1) / (y2 - y1) * (ymin - y1);
        y1 = ymin;
    } else if (y1 > ymax) {
        if (y2 >= ymax) return lastX_ = -1, true;
        x1 += (x2 - x1) / (y2 - y1) * (ymax - y1);
        y1 = ymax;
    }
    if (y2 < ymin) {
        lastX_ = -1;
        x2 += (x2 - x1) / (y2 - y1) * (ymin - y2);
        y2 = ymin;
    } else if (y2 > ymax) {
        lastX_ = -1;
        x2 += (x2 - x1) / (y2 - y1) * (ymax - y2);
        y2 = ymax;
    }
    return false;
}

void ThinPen::lastLineOfClosedPath(double rx1, double ry1, double rx2, double ry2) {
    lastX_ = -1;
    lastY_ = -1;
    if (clip(rx1, ry1, rx2, ry2)) return;
    int x1 = fixed(rx1), y1 = fixed(ry1), x2 = fixed(rx2), y2 = fixed(ry2);
    const int dx = std::abs(x2 - x1), dy = std::abs(y2 - y1);
    if (dx < dy) {
        const bool swapped = y1 > y2;
        if (swapped) std::swap(y1, y2), std::swap(x1, x2);
        const int xinc = divide(x2 - x1, y2 - y1);
        int x = x1 * 1024;
        const int y = (y1 + 32) >> 6, ys = (y2 + 32) >> 6;
        if (y == ys) return;
        x += (((y << 6) + (xinc > 0 ? 32 : 0) - y1) * xinc) >> 6;
        if (swapped) {
            lastX_ = x >> 16, lastY_ = y, lastDir_ = Up;
        } else {
            lastX_ = (x + (ys - y - 1) * xinc) >> 16, lastY_ = ys - 1, lastDir_ = Down;
        }
        lastAxisAligned_ = std::abs(xinc) < (1 << 14);
    } else {
        if (!dx) return;
        const bool swapped = x1 > x2;
        if (swapped) std::swap(x1, x2), std::swap(y1, y2);
        const int yinc = divide(y2 - y1, x2 - x1);
        int y = y1 * 1024;
        const int x = (x1 + 32) >> 6, xs = (x2 + 32) >> 6;
        if (x == xs) return;
        y += (((x << 6) + (yinc > 0 ? 32 : 0) - x1) * yinc) >> 6;
        if (swapped) {
            lastX_ = x, lastY_ = y >> 16, lastDir_ = Left;
        } else {
            lastX_ = xs - 1, lastY_ = (y + (xs - x - 1) * yinc) >> 16, lastDir_ = Right;
        }
        lastAxisAligned_ = std::abs(yinc) < (1 << 14);
    }
}

void ThinPen::line(double rx1, double ry1, double rx2, double ry2, int caps) {
    if (clip(rx1, ry1, rx2, ry2)) return;
    int a1 = fixed(rx1), b1 = fixed(ry1), a2 = fixed(rx2), b2 = fixed(ry2);
    const bool vertical = std::abs(a2 - a1) < std::abs(b2 - b1);
    // Walk along the major axis `m`, the minor one `n` following.
    int m1 = vertical ? b1 : a1, m2 = vertical ? b2 : a2, n1 = vertical ? a1 : b1, n2 = vertical ? a2 : b2;
    if (!vertical && m1 == m2) return;
    const int forward = vertical ? Down : Right, backward = vertical ? Up : Left;
    int dir = forward;
    const bool swapped = m1 > m2;
    if (swapped) {
        std::swap(m1, m2), std::swap(n1, n2);
        caps = ((caps & Begin) << 1) | ((caps & End) >> 1);
        dir = backward;
    }
    const int inc = divide(n2 - n1, m2 - m1);
    int n = n1 * 1024;
    if ((lastDir_ ^ (vertical ? Vertical : Horizontal)) == dir) caps |= swapped ? End : Begin;
    if (caps & Begin) {
        m1 -= 32;
        n -= inc >> 1;
    }
    if (caps & End) m2 += 32;
    int m = (m1 + 32) >> 6, ms = (m2 + 32) >> 6;
    int lastM = vertical ? lastY_ : lastX_, lastN = vertical ? lastX_ : lastY_;
    if (m != ms) {
        n += (((m << 6) + (inc > 0 ? 32 : 0) - m1) * inc) >> 6;
        int firstM = m, firstN = n >> 16;
        int endM = ms - 1, endN = (n + (ms - m - 1) * inc) >> 16;
        if (swapped) std::swap(firstM, endM), std::swap(firstN, endN);
        const bool axisAligned = std::abs(inc) < (1 << 14);
        if (lastX_ >= 0) {
            const int lm = vertical ? lastY_ : lastX_, ln = vertical ? lastX_ : lastY_;
            if (firstM == lm && firstN == ln) {
                if (swapped) {
                    --ms;
                } else {
                    ++m;
                    n += inc;
                }
            } else if (lastDir_ != dir && ((axisAligned && lastAxisAligned_ && lm != firstM && ln != firstN) ||
                                           std::abs(lm - firstM) > 1 || std::abs(ln - firstN) > 1)) {
                if (swapped) {
                    ++ms;
                } else {
                    --m;
                    n -= inc;
                }
            }
        }
        lastDir_ = dir;
        lastAxisAligned_ = axisAligned;
        do {
            if (vertical)
                plot(n >> 16, m);
            else
                plot(m, n >> 16);
            n += inc;
        } while (++m < ms);
        lastM = endM, lastN = endN;
    }
    lastX_ = vertical ? lastN : lastM;
    lastY_ = vertical ? lastM : lastN;
}

void ThinPen::subdivide(const Cubic& c, int level, int caps) {
    if (level) {
        const double dx = c.p3.x - c.p0.x, dy = c.p3.y - c.p0.y;
        const double len = 0.25 * (std::abs(dx) + std::abs(dy));
        if (std::abs(dx * (c.p0.y - c.p1.y) - dy * (c.p0.x - c.p1.x)) >= len ||
            std::abs(dx * (c.p0.y - c.p2.y) - dy * (c.p0.x - c.p2.x)) >= len) {
            const Point a = lerp(c.p0, c.p1, 0.5), b = lerp(c.p1, c.p2, 0.5), d = lerp(c.p2, c.p3, 0.5);
            const Point e = lerp(a, b, 0.5), f = lerp(b, d, 0.5), m = lerp(e, f, 0.5);
            subdivide({c.p0, a, e, m}, level - 1, caps & Begin);
            subdivide({m, f, d, c.p3}, level - 1, caps & End);
            return;
        }
    }
    line(c.p0.x, c.p0.y, c.p3.x, c.p3.y, caps);
}

}  // namespace

void thinCurves(Raster& r, const std::vector<Cubic>& curves, bool caps, uint32_t argb) {
    if (curves.empty()) return;
    ThinPen pen(r, argb);
    pen.startPath();
    const Point start = curves.front().p0, end = curves.back().p3;
    const bool closed = start.x == end.x && start.y == end.y;
    if (closed) {
        const Cubic& last = curves.back();
        pen.lastLineOfClosedPath(last.p2.x, last.p2.y, last.p3.x, last.p3.y);
    }
    for (std::size_t i = 0; i < curves.size(); ++i) {
        int c = ThinPen::NoCaps;
        if (!closed && caps && i == 0) c |= ThinPen::Begin;
        if (!closed && caps && i + 1 == curves.size()) c |= ThinPen::End;
        pen.curve(curves[i], c);
    }
}

void thinLine(Raster& r, Point a, Point b, bool caps, uint32_t argb) {
    ThinPen pen(r, argb);
    if (a.x == b.x && a.y == b.y) {
        pen.point(a.x, a.y);
        return;
    }
    pen.line(a.x, a.y, b.x, b.y, caps ? ThinPen::Begin | ThinPen::End : ThinPen::NoCaps);
}

namespace {

void span(Raster& r, int x, int y, int len, uint32_t argb) {
    if (y < 0 || y >= r.height() || len <= 0) return;
    const int a = std::max(0, x), b = std::min(r.width(), x + len);
    if (a < b) Raster::fillWords(r.row(y) + a, static_cast<std::size_t>(b - a), argb);
}

// The four places of one step of the midpoint walk, mirrored about the middle.
void ellipsePoints(Raster& r, int x, int y, int length, int rx, int ry, int rw, int rh, const uint32_t* pen,
                   const uint32_t* brush) {
    if (length == 0) return;
    const int midx = rx + (rw + 1) / 2, midy = ry + (rh + 1) / 2;
    x += midx;
    y = midy - y;
    const int leftX = midx + (midx - x) - (length - 1) - (rw & 1);
    const int leftLen = std::min(length, x - leftX);
    const int bottomY = midy + (midy - y) - (rh & 1);
    if (brush && leftX + leftLen < x) {
        const int fx = leftX + leftLen - 1;
        const int flen = std::max(0, x - fx);
        span(r, fx, y, flen, *brush);
        if (y < bottomY) span(r, fx, bottomY, flen, *brush);
    }
    if (pen) {
        span(r, leftX, y, leftLen, *pen);
        span(r, x, y, length, *pen);
        if (y < bottomY) {
            span(r, leftX, bottomY, leftLen, *pen);
            span(r, x, bottomY, length, *pen);
        }
    }
}

}  // namespace

void midpointEllipse(Raster& r, int rx, int ry, int rw, int rh, const uint32_t* pen, const uint32_t* brush) {
    const double a = rw / 2.0, b = rh / 2.0;
    double d = b * b - (a * a * b) + 0.25 * a * a;
    int x = 0, y = (rh + 1) / 2, startx = x;
    while (a * a * (2 * y - 1) > 2 * b * b * (x + 1)) {
        if (d < 0) {
            d += b * b * (2 * x + 3);
            ++x;
        } else {
            d += b * b * (2 * x + 3) + a * a * (-2 * y + 2);
            ellipsePoints(r, startx, y, x - startx + 1, rx, ry, rw, rh, pen, brush);
            startx = ++x;
            --y;
        }
    }
    ellipsePoints(r, startx, y, x - startx + 1, rx, ry, rw, rh, pen, brush);
    d = b * b * (x + 0.5) * (x + 0.5) + a * a * ((y - 1) * (y - 1) - b * b);
    const int miny = rh & 1;
    while (y > miny) {
        if (d < 0) {
            d += b * b * (2 * x + 2) + a * a * (-2 * y + 3);
            ++x;
        } else {
            d += a * a * (-2 * y + 3);
        }
        --y;
        ellipsePoints(r, x, y, 1, rx, ry, rw, rh, pen, brush);
    }
}

void fillRect(Raster& r, int x, int y, int w, int h, uint32_t argb) {
    const int y0 = std::max(0, y), y1 = std::min(r.height(), y + h);
    for (int yy = y0; yy < y1; ++yy) span(r, x, yy, w, argb);
}

void blit(Raster& dst, int x, int y, const Raster& src) {
    const int x0 = std::max(0, x), x1 = std::min(dst.width(), x + src.width());
    if (x0 >= x1) return;
    const int y0 = std::max(0, y), y1 = std::min(dst.height(), y + src.height());
    for (int yy = y0; yy < y1; ++yy)
        std::copy(src.row(yy - y) + (x0 - x), src.row(yy - y) + (x1 - x), dst.row(yy) + x0);
}

void blitMasked(Raster& dst, int x, int y, const Raster& src) {
    const int x0 = std::max(0, x), x1 = std::min(dst.width(), x + src.width());
    const int y0 = std::max(0, y), y1 = std::min(dst.height(), y + src.height());
    for (int yy = y0; yy < y1; ++yy) {
        const uint32_t* s = src.row(yy - y);
        uint32_t* d = dst.row(yy);
        for (int xx = x0; xx < x1; ++xx)
            if (s[xx - x] >> 24) d[xx] = s[xx - x] | 0xFF000000u;
    }
}

void blitOver(Raster& dst, int x, int y, const Raster& src) {
    const int x0 = std::max(0, x), x1 = std::min(dst.width(), x + src.width());
    const int y0 = std::max(0, y), y1 = std::min(dst.height(), y + src.height());
    for (int yy = y0; yy < y1; ++yy) {
        const uint32_t* s = src.row(yy - y);
        uint32_t* d = dst.row(yy);
        for (int xx = x0; xx < x1; ++xx) {
            const uint32_t c = s[xx - x], a = c >> 24;
            if (a == 255) {
                d[xx] = c;
            } else if (a) {
                uint32_t out = 0xFF000000u;
                for (int shift : {16, 8, 0}) {
                    const uint32_t v = (((c >> shift) & 255) * a + ((d[xx] >> shift) & 255) * (255 - a) + 127) / 255;
                    out |= v << shift;
                }
                d[xx] = out;
            }
        }
    }
}

void blitScaled(Raster& dst, double x, double y, double w, double h, const Raster& src) {
    if (src.empty() || w <= 0 || h <= 0) return;
    const int x0 = std::max(0, static_cast<int>(std::floor(x))),
              x1 = std::min(dst.width(), static_cast<int>(std::ceil(x + w)));
    const int y0 = std::max(0, static_cast<int>(std::floor(y))),
              y1 = std::min(dst.height(), static_cast<int>(std::ceil(y + h)));
    const double sx = src.width() / w, sy = src.height() / h;
    auto channel = [](uint32_t c, int shift) { return static_cast<double>((c >> shift) & 255); };
    for (int yy = y0; yy < y1; ++yy) {
        const double fy = std::clamp((yy + 0.5 - y) * sy - 0.5, 0.0, src.height() - 1.0);
        const int iy = static_cast<int>(fy), iy2 = std::min(src.height() - 1, iy + 1);
        const double ty = fy - iy;
        uint32_t* d = dst.row(yy);
        for (int xx = x0; xx < x1; ++xx) {
            const double fx = std::clamp((xx + 0.5 - x) * sx - 0.5, 0.0, src.width() - 1.0);
            const int ix = static_cast<int>(fx), ix2 = std::min(src.width() - 1, ix + 1);
            const double tx = fx - ix;
            const uint32_t a = src.at(ix, iy), b = src.at(ix2, iy), c = src.at(ix, iy2), e = src.at(ix2, iy2);
            uint32_t out = 0xFF000000u;
            for (int shift : {16, 8, 0}) {
                const double top = channel(a, shift) * (1 - tx) + channel(b, shift) * tx;
                const double bot = channel(c, shift) * (1 - tx) + channel(e, shift) * tx;
                out |= static_cast<uint32_t>(std::lround(top * (1 - ty) + bot * ty)) << shift;
            }
            d[xx] = out;
        }
    }
}

}  // namespace platform::paint
