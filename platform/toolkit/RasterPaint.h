// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Aliased drawing on a Raster: the few primitives the surfaces and the shape
// painter are made of. Coordinates are the raster's own pixels as doubles,
// pixel (x, y) covering [x, x + 1) × [y, y + 1).
//
// The rules are those of an aliased painter, so that a picture drawn here has
// the pixels it had when a painter drew it. Areas (fills and pens wider than
// one pixel) paint the pixels whose centres lie inside them by the non-zero
// winding rule: after the edge where the inside starts, up to and including
// the edge where it ends, with the points held to 1/64 of a pixel. Curves
// are flattened as a painter flattens them, and a wide pen along a curve is
// the painter's offset of it. One-pixel pens walk the line one pixel per row
// or column along its longer axis, in 26.6 fixed point; the pieces of a path
// join without a gap or a doubled pixel.
#include <cstdint>
#include <vector>

#include "Raster.h"

namespace platform::paint {

struct Point {
    double x = 0, y = 0;
};

// A cubic Bézier curve from p0 to p3.
struct Cubic {
    Point p0, p1, p2, p3;
};

// The curves of an arc of the ellipse inside the rectangle (x, y, w, h),
// starting at `startDegrees` (0 pointing right, counter-clockwise on screen)
// and running `sweepDegrees` (negative: clockwise), at most a quarter turn a
// curve, each quarter the usual four-point approximation of an ellipse.
std::vector<Cubic> arcCurves(double x, double y, double w, double h, double startDegrees, double sweepDegrees);

// Polygons of a path: one list of points per closed contour.
using Contours = std::vector<std::vector<Point>>;

// Paints the inside of the contours (non-zero winding), clipped to the raster.
void fillContours(Raster& r, const Contours& contours, uint32_t argb);

// The outline of a pen `width` wide along an open polyline, with flat or
// round ends; or along a closed one (two contours).
Contours strokeOutline(const std::vector<Point>& line, double width, bool closed, bool roundCaps);

// The outline of a pen `width` wide along curves with flat ends (or closed:
// two contours), as a painter strokes them: each curve's offset made of
// curves by moving the control points, halved until close enough, and
// flattened coarsely.
Contours strokeCurvesOutline(const std::vector<Cubic>& curves, double width, bool closed);
// Points along curves as a painter flattens them for a fill (a quarter pixel).
void flattenCoarsely(const std::vector<Cubic>& curves, std::vector<Point>& out);

// A one-pixel pen along curves as one path (closed when it ends where it
// starts); `caps` paints the last pixel of each open end too.
void thinCurves(Raster& r, const std::vector<Cubic>& curves, bool caps, uint32_t argb);
// A one-pixel pen from a to b, both ends included when `caps`.
void thinLine(Raster& r, Point a, Point b, bool caps, uint32_t argb);

// The ellipse inside the integer rectangle (x, y, w, h), whose outline is
// w + 1 pixels wide and h + 1 high: the midpoint algorithm, with a one-pixel
// outline (`pen`) and its inside (`brush`), either left out when null.
void midpointEllipse(Raster& r, int x, int y, int w, int h, const uint32_t* pen, const uint32_t* brush);

// A rectangle of pixels, clipped to the raster.
void fillRect(Raster& r, int x, int y, int w, int h, uint32_t argb);

// `src` copied with its top-left at (x, y), clipped.
void blit(Raster& dst, int x, int y, const Raster& src);
// Only the pixels of `src` whose alpha is not zero (the stamps of shapes).
void blitMasked(Raster& dst, int x, int y, const Raster& src);
// `src` (alpha in its top byte, not premultiplied) laid over what is there.
void blitOver(Raster& dst, int x, int y, const Raster& src);
// `src` scaled to w × h at (x, y), each pixel the bilinear mean of the four nearest.
void blitScaled(Raster& dst, double x, double y, double w, double h, const Raster& src);

}  // namespace platform::paint
