// SPDX-License-Identifier: GPL-3.0-or-later
#include "BesideOthers.h"

#include <cmath>

#include "platform/view/Units.h"

namespace platform::web {

namespace {

view::Rect pixelRect(double x, double y, double w, double h) {
    const int l = static_cast<int>(std::floor(x)), t = static_cast<int>(std::floor(y));
    return {l, t, static_cast<int>(std::ceil(x + w)) - l, static_cast<int>(std::ceil(y + h)) - t};
}

bool barePanel(const Control& c, const Window& w) {
    return c.kind() == ControlKind::PictureBox && !c.border() && c.backColor() == w.backColor();
}

void addControls(const Container& container, const Window& w, double x, double y, double f,
                 std::vector<view::Rect>& out) {
    for (const Control* c : container.children()) {
        if (!c->visible() || c->width() <= 0 || c->height() <= 0) continue;
        const double left = x + view::pixelsOf(c->left()) * f, top = y + view::pixelsOf(c->top()) * f;
        if (c->kind() != ControlKind::Label && !barePanel(*c, w))
            out.push_back(pixelRect(left, top, view::pixelsOf(c->width()) * f, view::pixelsOf(c->height()) * f));
        if (c->kind() == ControlKind::PictureBox) addControls(static_cast<const Container&>(*c), w, left, top, f, out);
    }
}

}  // namespace

std::vector<view::Rect> controlsOf(const PlacedWindow& w) {
    std::vector<view::Rect> out;
    addControls(*w.window, *w.window, w.x, w.y, w.factor, out);
    return out;
}

std::optional<view::Rect> placeBeside(const view::Rect& area, const std::vector<view::Rect>& obstacles,
                                      view::Size frame) {
    if (const auto r = view::clearPlace(area, obstacles, frame)) return r;
    return view::leastCoveringPlace(area, obstacles, frame);
}

}  // namespace platform::web
