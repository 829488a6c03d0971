// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

namespace platform::qt {

// The shared colour rules (platform/view/Colours.h) on Qt's colours.

// Relative luminance of a colour, 0 (black) to 1 (white), as the usual
// contrast rules weigh the sRGB channels.
double luminance(QColor c);
// The contrast ratio of two colours, 1 to 21.
double contrastRatio(QColor a, QColor b);
// `c` mixed with `towards`: 0 gives c, 1 gives towards.
QColor mixed(QColor c, QColor towards, double amount);
// A grey that reads on `back` with at least `ratio`, as light a grey as
// allows it on a light back (as dark on a dark one), so it still looks dimmed.
QColor dimmedTextOn(QColor back, double ratio = 4.5);

}  // namespace platform::qt
