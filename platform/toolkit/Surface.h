// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "Rgb.h"

namespace platform {

enum class PenStyle { Solid = 0, Dash = 1, Dot = 2, DashDot = 3, DashDotDot = 4, Transparent = 5, InsideSolid = 6 };
enum class FillStyle { Solid = 0, Transparent = 1 };

struct SurfaceRaster;

// The persistent drawing of a picture box: a raster at the box's size in
// pixels, drawn without antialiasing, plus the pen and fill state that the
// last drawing call left. Coordinates of drawing calls are twips.
//
// The surface also keeps the list of its drawing calls since the last clear,
// so that whoever shows it at another resolution can draw them again there
// (SurfaceRaster.h, for the binding and for tests).
class Surface {
public:
    Surface();
    ~Surface();
    Surface(Surface&&) noexcept;
    Surface& operator=(Surface&&) noexcept;

    int pixelWidth() const;
    int pixelHeight() const;
    // Grows or shrinks the raster; what was drawn stays, new area is background.
    void resizePixels(int width, int height);

    Rgb backColor() const { return backColor_; }
    void setBackColor(Rgb c) { backColor_ = c; }

    int drawWidth() const { return drawWidth_; }
    void setDrawWidth(int pixels) { drawWidth_ = pixels < 1 ? 1 : pixels; }
    PenStyle drawStyle() const { return drawStyle_; }
    void setDrawStyle(PenStyle s) { drawStyle_ = s; }
    FillStyle fillStyle() const { return fillStyle_; }
    void setFillStyle(FillStyle s) { fillStyle_ = s; }
    Rgb fillColor() const { return fillColor_; }
    void setFillColor(Rgb c) { fillColor_ = c; }

    // Fills the whole raster with the background colour.
    void clear();
    void line(float x1, float y1, float x2, float y2, Rgb color);
    // A closed ellipse: horizontal radius `radius` when aspect < 1, else vertical
    // radius `radius`; the inside is painted with the fill colour when the fill
    // style is solid.
    void ellipse(float cx, float cy, float radius, Rgb color, float aspect = 1.0f);
    // An open arc from `start` to `end` (radians, counter-clockwise on screen,
    // 0 pointing right); never filled.
    void arc(float cx, float cy, float radius, Rgb color, double start, double end, float aspect = 1.0f);
    void setPoint(float x, float y, Rgb color);
    // Colour at a point in twips, or at a pixel; black outside the raster.
    Rgb point(float x, float y) const;
    Rgb pixel(int px, int py) const;
    // Repaints with the fill colour the 4-connected area of pixels that have
    // the colour of the seed pixel. A seed outside the raster does nothing.
    void floodFill(int px, int py);
    // Draws a picture file unscaled at the top-left; false when it cannot be
    // read or is not a regular file (a pipe, a device or a folder is not read).
    bool drawPicture(const std::string& path);

    // Lets go of the raster until it is next needed (a box nobody sees: a
    // hidden window's, a hidden panel's); then it is drawn again from the
    // calls since the last clear, to the same pixels.
    void releaseRaster();

    // Counts every change of the drawing; a clear starts a new list of calls.
    uint64_t revision() const { return revision_; }

private:
    friend struct SurfaceRaster;
    std::unique_ptr<SurfaceRaster> raster_;
    Rgb backColor_{255, 255, 255};
    int drawWidth_ = 1;
    PenStyle drawStyle_ = PenStyle::Solid;
    FillStyle fillStyle_ = FillStyle::Transparent;
    Rgb fillColor_{0, 0, 0};
    uint64_t revision_ = 0;
};

}  // namespace platform
