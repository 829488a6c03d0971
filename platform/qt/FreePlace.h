// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QRect>
#include <optional>
#include <vector>

// The view layer's rule for a free place (platform/view/FreePlace.h), in
// Qt's rectangles.
namespace platform::qt {

std::optional<QRect> clearPlace(const QRect& area, const std::vector<QRect>& obstacles, QSize frame);
std::optional<QRect> tallestClearPlace(const QRect& area, const std::vector<QRect>& obstacles, int width, int height,
                                       int least);
std::optional<QRect> leastCoveringPlace(const QRect& area, const std::vector<QRect>& obstacles, QSize frame);
bool coversAny(const QRect& frame, const std::vector<QRect>& obstacles);

}  // namespace platform::qt
