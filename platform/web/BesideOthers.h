// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <vector>

#include "platform/toolkit/Window.h"
#include "platform/view/FreePlace.h"

namespace platform::web {

// Where a window of the page lies, in CSS pixels of the viewport: its client
// area's corner and its display factor.
struct PlacedWindow {
    const Window* window = nullptr;
    double x = 0, y = 0, factor = 1;
};

// What a shown window offers to the pupil's hands, in the viewport: every
// shown control but the plain texts and the bare panels in the window's
// colour (only their controls count), as on the desktop.
std::vector<view::Rect> controlsOf(const PlacedWindow& w);

// The place of a frame `frame` large (title bar included) inside the
// viewport `area` over none of `obstacles`, the right-most then the
// top-most; where there is none, the one that covers the least of them.
std::optional<view::Rect> placeBeside(const view::Rect& area, const std::vector<view::Rect>& obstacles,
                                      view::Size frame);

}  // namespace platform::web
