// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/toolkit/Timer.h"

namespace platform::view {

// Whether a binding keeps the model's timer running now: enabled, with an
// interval, and with work for its next tick. One without work sleeps: the
// binding looks again after every event it passes to the program (a change,
// the pupil's input, a tick of another timer), so a still window costs no
// wakeups.
inline bool timerRuns(const Timer& t) { return t.enabled() && t.interval() > 0 && t.wouldWork(); }

// Enabled with an interval but stopped for want of work: one to look at again.
inline bool timerAsleep(const Timer& t, bool running) { return t.enabled() && t.interval() > 0 && !running; }

}  // namespace platform::view
