// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"

#include "platform/view/Colours.h"

namespace platform::qt {

namespace {

Rgb rgbOf(QColor c) { return {c.red(), c.green(), c.blue()}; }
QColor qColorOf(Rgb c) { return QColor(c.r, c.g, c.b); }

}  // namespace

double contrastRatio(QColor a, QColor b) { return view::contrastRatio(rgbOf(a), rgbOf(b)); }

QColor dimmedTextOn(QColor back, double ratio) { return qColorOf(view::dimmedTextOn(rgbOf(back), ratio)); }

}  // namespace platform::qt
