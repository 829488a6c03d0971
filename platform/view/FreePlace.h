// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <vector>

// Where a window goes beside the program's other windows, over none of their
// controls: one rule for every front end, in screen pixels.
namespace platform::view {

// A rectangle of whole pixels; right() and bottom() are its last column and row.
struct Rect {
    int x = 0, y = 0, w = 0, h = 0;
    int left() const { return x; }
    int top() const { return y; }
    int right() const { return x + w - 1; }
    int bottom() const { return y + h - 1; }
    int width() const { return w; }
    int height() const { return h; }
    bool isEmpty() const { return w <= 0 || h <= 0; }
    bool intersects(const Rect& r) const;
    bool contains(const Rect& r) const;
    Rect operator&(const Rect& r) const;
    bool operator==(const Rect&) const = default;
};

struct Size {
    int w = 0, h = 0;
    int width() const { return w; }
    int height() const { return h; }
    bool isEmpty() const { return w <= 0 || h <= 0; }
};

// Where a window's frame of a given size can lie inside `area` over none of
// `obstacles` (the other windows' controls): the right-most such place, then
// the top-most.
std::optional<Rect> clearPlace(const Rect& area, const std::vector<Rect>& obstacles, Size frame);

// The tallest frame `width` wide, at most `height` and at least `least`
// tall, that lies inside `area` over none of `obstacles`; of equal heights
// the right-most, then the top-most.
std::optional<Rect> tallestClearPlace(const Rect& area, const std::vector<Rect>& obstacles, int width, int height,
                                      int least);

// The place of a frame of that size inside `area` that covers the least of
// `obstacles`, or none where the frame does not fit the area.
std::optional<Rect> leastCoveringPlace(const Rect& area, const std::vector<Rect>& obstacles, Size frame);

// Whether `frame` lies over any of `obstacles`.
bool coversAny(const Rect& frame, const std::vector<Rect>& obstacles);

}  // namespace platform::view
