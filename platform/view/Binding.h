// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "platform/toolkit/Window.h"

namespace platform::view {

// What every front end fills to show the model's windows (the Qt widgets,
// the page's elements, the headless runners' screen). The model never draws
// and never waits: a binding
// - shows a window bound to it as the model says (visible, state, caption,
//   place), one display factor a window: fitFactor of its layout's extent,
//   restoredFactor when not maximised (Layout.h), in pixels of 15 twips
//   (Units.h);
// - puts a control's changes on screen once the handler that made them has
//   finished, repainting a picture box in the tileRuns of its dirty boxes
//   (TileRuns.h), its circles drawn with the shared stamps (CircleStamps.h);
// - shows captions as shownCaption gives them (Caption.h) and colours as
//   Colours.h and ControlColours.h finish them (readable text, dimmed
//   disabled controls);
// - runs a timer while timerRuns says so and looks at sleeping ones after
//   every event it passes to the program (Timers.h);
// - passes the pupil's input to the model in twips.
// Bound before the program starts, released before the windows end, in the
// order of the program's list of windows (bindWindows, releaseWindows).
class Binding {
public:
    virtual ~Binding() = default;
    // From now on the window is shown whenever the program shows it.
    virtual void show(Window& w) = 0;
    // Lets go of the window: nothing of it is shown or runs any more.
    virtual void release(const Window& w) = 0;
};

// A program's windows, each bound in the order of its list; released in the
// opposite order, the last bound first.
void bindWindows(Binding& binding, const std::vector<Window*>& windows);
void releaseWindows(Binding& binding, const std::vector<Window*>& windows);

}  // namespace platform::view
