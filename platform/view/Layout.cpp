// SPDX-License-Identifier: GPL-3.0-or-later
#include "Layout.h"

#include <algorithm>

#include "Units.h"
#include "platform/toolkit/Container.h"

namespace platform::view {

namespace {

Area areaOf(const Control& c, double left, double top) {
    const double x = left + pixelsOf(c.left()), y = top + pixelsOf(c.top());
    return {x, y, x + pixelsOf(c.width()), y + pixelsOf(c.height())};
}

Area intersection(const Area& a, const Area& b) {
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}

Area united(const Area& a, const Area& b) {
    return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}

}  // namespace

Area neededArea(const Control& c, const Window& w) {
    const Area own = areaOf(c, 0, 0);
    if (c.kind() != ControlKind::PictureBox || c.border() || !(c.backColor() == w.backColor())) return own;
    Area inner;
    for (const Control* child : static_cast<const Container&>(c).children()) {
        const Area r = intersection(areaOf(*child, own.left, own.top), own);
        if (!r.empty()) inner = inner.empty() ? r : united(inner, r);
    }
    return inner;
}

bool growExtent(Extent& extent, const Control& c, const Window& w, double widthShare) {
    if (c.width() <= 0 || c.height() <= 0) return false;
    Area r = neededArea(c, w);
    r.right = r.left + (r.right - r.left) * widthShare;
    if (r.empty()) return false;
    const Extent grown{std::max(extent.width, r.right), std::max(extent.height, r.bottom)};
    if (grown == extent) return false;
    extent = grown;
    return true;
}

Extent extentOf(const Window& w) {
    Extent extent;
    for (const Control* c : w.children()) growExtent(extent, *c, w);
    return extent;
}

double fitFactor(Extent extent, double width, double height) {
    if (extent.empty() || width <= 0 || height <= 0) return 1.0;
    return std::min(width / extent.width, height / extent.height);
}

double restoredFactor(Extent extent, double width, double height) {
    return std::min(1.0, 0.9 * fitFactor(extent, width, height));
}

}  // namespace platform::view
