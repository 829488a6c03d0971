// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreePlace.h"

#include <algorithm>
#include <functional>

namespace platform::qt {

namespace {

// The left edges worth trying for a frame `width` wide: against either side
// of the area and of each obstacle; right-most first.
std::vector<int> leftEdges(const QRect& area, const std::vector<QRect>& obstacles, int width) {
    std::vector<int> xs{area.right() + 1 - width, area.left()};
    for (const QRect& r : obstacles) {
        xs.push_back(r.right() + 1);
        xs.push_back(r.left() - width);
    }
    std::sort(xs.begin(), xs.end(), std::greater<>());
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    return xs;
}

// The top edges worth trying: the area's, below each obstacle and, for a
// frame `height` tall, above each one and at the area's foot; top-most first.
std::vector<int> topEdges(const QRect& area, const std::vector<QRect>& obstacles, int height) {
    std::vector<int> ys{area.top(), area.bottom() + 1 - height};
    for (const QRect& r : obstacles) {
        ys.push_back(r.bottom() + 1);
        ys.push_back(r.top() - height);
    }
    std::sort(ys.begin(), ys.end());
    ys.erase(std::unique(ys.begin(), ys.end()), ys.end());
    return ys;
}

long long coveredArea(const QRect& frame, const std::vector<QRect>& obstacles) {
    long long covered = 0;
    for (const QRect& r : obstacles) {
        const QRect both = r & frame;
        covered += static_cast<long long>(both.width()) * both.height();
    }
    return covered;
}

}  // namespace

bool coversAny(const QRect& frame, const std::vector<QRect>& obstacles) {
    return std::any_of(obstacles.begin(), obstacles.end(), [&](const QRect& r) { return r.intersects(frame); });
}

std::optional<QRect> clearPlace(const QRect& area, const std::vector<QRect>& obstacles, QSize frame) {
    if (frame.isEmpty() || frame.width() > area.width() || frame.height() > area.height()) return std::nullopt;
    for (int x : leftEdges(area, obstacles, frame.width()))
        for (int y : topEdges(area, obstacles, frame.height())) {
            const QRect r(QPoint(x, y), frame);
            if (area.contains(r) && !coversAny(r, obstacles)) return r;
        }
    return std::nullopt;
}

std::optional<QRect> tallestClearPlace(const QRect& area, const std::vector<QRect>& obstacles, int width, int height,
                                       int least) {
    if (width <= 0 || width > area.width() || least > height) return std::nullopt;
    std::optional<QRect> best;
    for (int x : leftEdges(area, obstacles, width)) {
        if (x < area.left() || x + width - 1 > area.right()) continue;
        // From the top of the area or just below an obstacle, down to the
        // first obstacle in the frame's columns or the area's foot.
        for (int y : topEdges(area, obstacles, 0)) {
            if (y < area.top()) continue;
            int room = area.bottom() + 1 - y;
            for (const QRect& r : obstacles) {
                if (r.isEmpty() || r.right() < x || r.left() > x + width - 1 || r.bottom() < y) continue;
                room = std::min(room, std::max(0, r.top() - y));
            }
            const int h = std::min(room, height);
            if (h >= least && (!best || h > best->height())) best = QRect(x, y, width, h);
        }
    }
    return best;
}

std::optional<QRect> leastCoveringPlace(const QRect& area, const std::vector<QRect>& obstacles, QSize frame) {
    if (frame.isEmpty() || frame.width() > area.width() || frame.height() > area.height()) return std::nullopt;
    std::optional<QRect> best;
    long long bestCovered = -1;
    for (int x : leftEdges(area, obstacles, frame.width()))
        for (int y : topEdges(area, obstacles, frame.height())) {
            const QRect r(QPoint(x, y), frame);
            if (!area.contains(r)) continue;
            const long long covered = coveredArea(r, obstacles);
            if (bestCovered < 0 || covered < bestCovered) {
                bestCovered = covered;
                best = r;
            }
        }
    return best;
}

}  // namespace platform::qt
