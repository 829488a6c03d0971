// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Colours.h"
#include "platform/toolkit/Control.h"

namespace platform::view {

// The colour behind a control: its own, or that of the first container
// behind it that is not transparent (at last the window's).
Rgb backBehind(const Control& c);

// The colour a label's or a button's caption is shown in where the front
// end keeps text readable: its own where it reads on what lies behind it.
// Other controls keep their own.
Rgb readableTextColourOf(const Control& c);

}  // namespace platform::view
