// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The raster behind a Surface and the list of drawing calls it keeps, for
// the Qt binding (which shows the drawing at device resolution), the
// benchmarks and the tests. The programs themselves see only Surface.h.
#include <cstdint>
#include <optional>
#include <vector>

#include "Raster.h"
#include "Surface.h"

namespace platform {

// One drawing call as the surface received it: twips, with the pen and fill
// state of that moment.
struct DrawCall {
    enum class Kind { Line, Ellipse, Arc, Point, Fill, Picture, Resize };
    Kind kind = Kind::Line;
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;  // a line's ends; the centre and radius of an ellipse or arc
    float aspect = 1;
    double start = 0, end = 0;  // an arc's angles
    Rgb color{};                // outline colour; a fill's target colour; a resize's background
    Rgb fill{};                 // fill colour
    int width = 1;              // pen width in model pixels
    PenStyle style = PenStyle::Solid;
    bool filled = false;
    int px = 0, py = 0;                   // a fill's seed pixel; a resize's new size
    int modelWidth = 0, modelHeight = 0;  // the raster's size when a fill ran
    // A fill: the model pixels it painted, one run of a row each (y, first x, last x).
    struct Run {
        int y, x0, x1;
    };
    std::vector<Run> runs;
    // A picture's file bytes, decoded each time the call is drawn: a surface
    // keeps every call since its last clear, and a decoded picture is many
    // times its file.
    std::vector<unsigned char> picture;
};

struct SurfaceRaster {
    Rgb clearColour{255, 255, 255};
    int clearWidth = 1, clearHeight = 1;  // the raster as the last clear left it
    uint64_t clears = 0;                  // how many clears so far
    std::vector<DrawCall> calls;          // since the last clear

    // The raster at model resolution (15 twips a pixel). Let go of, it is
    // drawn again from the clear and the calls since, to the same pixels, the
    // first time it is needed.
    Raster& image() const;
    int width() const { return released_ ? releasedWidth_ : image_.width(); }
    int height() const { return released_ ? releasedHeight_ : image_.height(); }
    void release();
    bool released() const { return released_; }
    // A raster of this size all of one colour, as a clear leaves it: the
    // calls forgotten.
    void restart(int width, int height, Rgb colour);

    static const SurfaceRaster& of(const Surface& s) { return *s.raster_; }
    static SurfaceRaster& of(Surface& s) { return *s.raster_; }

private:
    mutable Raster image_;
    mutable bool released_ = false;
    int releasedWidth_ = 1, releasedHeight_ = 1;
};

// The raster at model resolution.
inline const Raster& raster(const Surface& s) { return SurfaceRaster::of(s).image(); }
inline Raster& raster(Surface& s) { return SurfaceRaster::of(s).image(); }

// Carries out one drawing call on `target`, drawn at `scale` device pixels a
// model pixel. At scale 1 this is exactly what the surface itself does; at
// other scales outlines are drawn at device resolution, and a fill repaints
// the connected area of its colour from the pixels the model's fill painted,
// never further than one model pixel beyond them.
void drawCallAt(Raster& target, double scale, const DrawCall& call);

// A surface drawn again at another resolution, kept up to date with it: only
// the calls made since the last update are drawn, all of them after a clear
// or a change of scale.
class ScaledSurface {
public:
    const Raster& update(const Surface& s, double scale);
    const Raster& image() const { return image_; }

private:
    Raster image_;
    double scale_ = 0;
    uint64_t clears_ = ~uint64_t{0};
    std::size_t done_ = 0;
};

// Device pixels of a model length at `scale`, rounded.
int scaledPixels(int modelPixels, double scale);

// A surface that is one colour throughout: cleared, then only resized in the
// colour it was cleared with (a box nobody draws in). A binding shows it as
// that colour at the size it has at `scale`, without drawing it again there.
struct BlankSurface {
    Rgb colour;
    int width = 0, height = 0;  // device pixels
};
std::optional<BlankSurface> blankAt(const Surface& s, double scale);

}  // namespace platform
