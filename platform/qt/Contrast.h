// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>

namespace platform::qt {

// The shared colour rules (platform/view/Colours.h) on Qt's colours, for the
// focus ring and the text boxes' palettes.
double contrastRatio(QColor a, QColor b);
QColor dimmedTextOn(QColor back, double ratio = 4.5);

}  // namespace platform::qt
