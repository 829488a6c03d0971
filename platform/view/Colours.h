// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/toolkit/Rgb.h"

namespace platform::view {

// Relative luminance of a colour, 0 (black) to 1 (white), as the usual
// contrast rules weigh the sRGB channels.
double luminance(Rgb c);
// The contrast ratio of two colours, 1 to 21.
double contrastRatio(Rgb a, Rgb b);
// `c` mixed with `towards`: 0 gives c, 1 gives towards.
Rgb mixed(Rgb c, Rgb towards, double amount);
// A grey that reads on `back` with at least `ratio`, as light a grey as
// allows it on a light back (as dark on a dark one), so it still looks dimmed.
Rgb dimmedTextOn(Rgb back, double ratio = 4.5);
// `fore` as it is shown on `back`: itself where it reads at 4.5:1, else the
// same hue darkened (on a light back) or lightened step by step until it does.
Rgb readableOn(Rgb fore, Rgb back);

// The colours of a button the pupil cannot press: paler than its own, with
// a caption that still reads on it.
struct DisabledLook {
    Rgb back, text;
};
DisabledLook disabledLookOf(Rgb back);

}  // namespace platform::view
