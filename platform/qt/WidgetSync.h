// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QString>
#include <QWidget>

#include "platform/toolkit/Control.h"

namespace platform::qt {

// The Qt font for a model font, with the free substitutes of the fonts named,
// its size times the window's display factor.
QFont qtFont(const Font& f, double factor = 1.0);
// Caption text as shown in that font ("n" of the symbol font is a square).
QString shownText(const Font& f, const std::string& caption);
// Logical pixels of a length in twips at a display factor, rounded.
int shownPixels(float twips, double factor);

// The smallest side of a control to be pressed, in logical pixels: a
// finger's target by the accessibility guidelines.
inline constexpr int kSmallestTarget = 24;

// Puts the properties of the model control that changed (change:: bits)
// onto its widget, at the window's display factor.
void syncWidget(Control& c, QWidget& w, double factor, unsigned changes = change::kAll);

}  // namespace platform::qt
