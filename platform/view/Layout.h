// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/toolkit/Window.h"

namespace platform::view {

// A rectangle in model pixels, right and bottom excluded.
struct Area {
    double left = 0, top = 0, right = 0, bottom = 0;
    bool empty() const { return right <= left || bottom <= top; }
    bool operator==(const Area&) const = default;
};

// How far a window's layout reaches, in model pixels from its client area's
// top-left corner.
struct Extent {
    double width = 0, height = 0;
    bool empty() const { return width <= 0 || height <= 0; }
    bool operator==(const Extent&) const = default;
};

// The part of the window a control needs. A borderless picture box in the
// window's own colour shows nothing of itself: only its controls count, cut
// to the box.
Area neededArea(const Control& c, const Window& w);

// Makes `extent` reach as far as `c` needs, counting `widthShare` of its
// width (a label that fits its text into less room counts at its smallest);
// whether it grew.
bool growExtent(Extent& extent, const Control& c, const Window& w, double widthShare = 1.0);

// The layout as the window's controls are placed now.
Extent extentOf(const Window& w);

// The display factor at which `extent` fits a room of `width` × `height`
// pixels; 1 when either has no size.
double fitFactor(Extent extent, double width, double height);

// The factor of a window shown restored (not maximised) in such a room: the
// largest up to 1 that leaves a tenth of the room as margin.
double restoredFactor(Extent extent, double width, double height);

}  // namespace platform::view
