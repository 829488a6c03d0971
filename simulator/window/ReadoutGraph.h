// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The graph of the readings over time, drawn on the readout window's picture
// box by the model's own raster: the particles dissolved, in the crystals and
// passed through the filter on the left axis, the water's temperature on the
// right one, each line with its own dashes and markers so that it reads on a
// black-and-white print too.

namespace vesmora {

class frmMesures;

// The legend's name of line k (0 to kGraphLines - 1).
const char* GraphLineName(int k);

// Places the axes' titles, numbers and legend for the screen scale `s`.
void PlaceGraphLabels(frmMesures& w, float s);

// Draws the readings again, with the axes and the legend they need.
void DrawReadingsGraph(frmMesures& w);

// The end of the time axis for readings up to `seconds`: the least of 10, 20,
// 50, 100, 200, 500 ... seconds that is not below it.
double TimeAxisEnd(double seconds);

}  // namespace vesmora
