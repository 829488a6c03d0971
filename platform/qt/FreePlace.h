// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <optional>
#include <vector>

namespace platform::qt {

// Where a window's frame of a given size can lie inside `area` over none of
// `obstacles` (the other windows' controls): the right-most such place, then
// the top-most.
std::optional<QRect> clearPlace(const QRect& area, const std::vector<QRect>& obstacles, QSize frame);

// The tallest frame `width` wide, at most `height` and at least `least`
// tall, that lies inside `area` over none of `obstacles`; of equal heights
// the right-most, then the top-most.
std::optional<QRect> tallestClearPlace(const QRect& area, const std::vector<QRect>& obstacles, int width, int height,
                                       int least);

// The place of a frame of that size inside `area` that covers the least of
// `obstacles`, or none where the frame does not fit the area.
std::optional<QRect> leastCoveringPlace(const QRect& area, const std::vector<QRect>& obstacles, QSize frame);

// Whether `frame` lies over any of `obstacles`.
bool coversAny(const QRect& frame, const std::vector<QRect>& obstacles);

}  // namespace platform::qt
