#pragma once
#include <QFont>
#include <QString>
#include <QWidget>

#include "platform/model/Control.h"

namespace platform::qt {

// The Qt font for a model font, with the free substitutes of the fonts named.
QFont qtFont(const Font& f);
// Caption text as shown in that font ("n" of the symbol font is a square).
QString shownText(const Font& f, const std::string& caption);
// Puts every property of the model control onto its widget.
void syncWidget(Control& c, QWidget& w);

}  // namespace platform::qt
