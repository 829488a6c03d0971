// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreePlace.h"

#include <algorithm>
#include <functional>

namespace platform::view {

bool Rect::intersects(const Rect& r) const {
    return !isEmpty() && !r.isEmpty() && x <= r.right() && r.x <= right() && y <= r.bottom() && r.y <= bottom();
}

bool Rect::contains(const Rect& r) const {
    return !isEmpty() && !r.isEmpty() && x <= r.x && y <= r.y && r.right() <= right() && r.bottom() <= bottom();
}

Rect Rect::operator&(const Rect& r) const {
    const int l = std::max(x, r.x), t = std::max(y, r.y);
    const int rr = std::min(right(), r.right()), b = std::min(bottom(), r.bottom());
    if (rr < l || b < t) return {};
    return {l, t, rr - l + 1, b - t + 1};
}

namespace {

// The left edges worth trying for a frame `width` wide: against either side
// of the area and of each obstacle; right-most first.
std::vector<int> leftEdges(const Rect& area, const std::vector<Rect>& obstacles, int width) {
    std::vector<int> xs{area.right() + 1 - width, area.left()};
    for (const Rect& r : obstacles) {
        xs.push_back(r.right() + 1);
        xs.push_back(r.left() - width);
    }
    std::sort(xs.begin(), xs.end(), std::greater<>());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// The top edges worth trying: the area's, below each obstacle and, for a
// frame `height` tall, above each one and at the area's foot; top-most first.
std::vector<int> topEdges(const Rect& area, const std::vector<Rect>& obstacles, int height) {
    std::vector<int> ys{area.top(), area.bottom() + 1 - height};
    for (const Rect& r : obstacles) {
        ys.push_back(r.bottom() + 1);
        ys.push_back(r.top() - height);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    return ys;
}

long long coveredArea(const Rect& frame, const std::vector<Rect>& obstacles) {
    long long covered = 0;
    for (const Rect& r : obstacles) {
        const Rect both = r & frame;
        covered += static_cast<long long>(both.width()) * both.height();
    }
    return covered;
}

}  // namespace

bool coversAny(const Rect& frame, const std::vector<Rect>& obstacles) {
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const Rect& r) { return r.intersects(frame); });
}

std::optional<Rect> clearPlace(const Rect& area, const std::vector<Rect>& obstacles, Size frame) {
    if (frame.isEmpty() || frame.width() > area.width() || frame.height() > area.height()) return std::nullopt;
    for (int x : leftEdges(area, obstacles, frame.width()))
        for (int y : topEdges(area, obstacles, frame.height())) {
            const Rect r{x, y, frame.w, frame.h};
            if (area.contains(r) && !coversAny(r, obstacles)) return r;
        }
    return std::nullopt;
}

std::optional<Rect> tallestClearPlace(const Rect& area, const std::vector<Rect>& obstacles, int width, int height,
                                      int least) {
    if (width <= 0 || width > area.width() || least > height) return std::nullopt;
    std::optional<Rect> best;
    for (int x : leftEdges(area, obstacles, width)) {
        if (x < area.left() || x + width - 1 > area.right()) continue;
        // From the top of the area or just below an obstacle, down to the
        // first obstacle in the frame's columns or the area's foot.
        for (int y : topEdges(area, obstacles, 0)) {
            if (y < area.top()) continue;
            int room = area.bottom() + 1 - y;
            for (const Rect& r : obstacles) {
                if (r.isEmpty() || r.right() < x || r.left() > x + width - 1 || r.bottom() < y) continue;
                room = std::min(room, std::max(0, r.top() - y));
            }
            const int h = std::min(room, height);
            if (h >= least && (!best || h > best->height())) best = Rect{x, y, width, h};
        }
    }
    return best;
}

std::optional<Rect> leastCoveringPlace(const Rect& area, const std::vector<Rect>& obstacles, Size frame) {
    if (frame.isEmpty() || frame.width() > area.width() || frame.height() > area.height()) return std::nullopt;
    std::optional<Rect> best;
    long long bestCovered = -1;
    for (int x : leftEdges(area, obstacles, frame.width()))
        for (int y : topEdges(area, obstacles, frame.height())) {
            const Rect r{x, y, frame.w, frame.h};
            if (!area.contains(r)) continue;
            const long long covered = coveredArea(r, obstacles);
            if (bestCovered < 0 || covered < bestCovered) {
                bestCovered = covered;
                best = r;
            }
        }
    return best;
}

}  // namespace platform::view
