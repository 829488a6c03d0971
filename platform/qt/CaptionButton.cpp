// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionButton.h"

#include <QStyleOptionButton>
#include <QStylePainter>

namespace platform::qt {

// Lets the style draw the button without its text and then draws the caption itself, so that it
// can wrap and take its own colour.
void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    p.setPen(isEnabled() ? colour_ : disabledColour_);
    // The caption moves one pixel right and down while pressed.
    const int shift = isDown() ? 1 : 0;
    p.drawText(rect().adjusted(2 + shift, 1 + shift, -2 + shift, -1 + shift),
               Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

}  // namespace platform::qt
