// SPDX-License-Identifier: GPL-3.0-or-later
#include "FreePlace.h"

#include "platform/view/FreePlace.h"

namespace platform::qt {

namespace {

view::Rect viewRect(const QRect& r) { return {r.x(), r.y(), r.width(), r.height()}; }

std::vector<view::Rect> viewRects(const std::vector<QRect>& rs) {
    std::vector<view::Rect> out;
    out.reserve(rs.size());
    for (const QRect& r : rs) out.push_back(viewRect(r));
    return out;
}

std::optional<QRect> qtRect(const std::optional<view::Rect>& r) {
    if (!r) return std::nullopt;
    return QRect(r->x, r->y, r->w, r->h);
}

}  // namespace

std::optional<QRect> clearPlace(const QRect& area, const std::vector<QRect>& obstacles, QSize frame) {
    return qtRect(view::clearPlace(viewRect(area), viewRects(obstacles), {frame.width(), frame.height()}));
}

std::optional<QRect> tallestClearPlace(const QRect& area, const std::vector<QRect>& obstacles, int width, int height,
                                       int least) {
    return qtRect(view::tallestClearPlace(viewRect(area), viewRects(obstacles), width, height, least));
}

std::optional<QRect> leastCoveringPlace(const QRect& area, const std::vector<QRect>& obstacles, QSize frame) {
    return qtRect(view::leastCoveringPlace(viewRect(area), viewRects(obstacles), {frame.width(), frame.height()}));
}

bool coversAny(const QRect& frame, const std::vector<QRect>& obstacles) {
    return view::coversAny(viewRect(frame), viewRects(obstacles));
}

}  // namespace platform::qt
