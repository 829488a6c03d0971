// SPDX-License-Identifier: GPL-3.0-or-later
#include "CaptionButton.h"

#include <QPainterPath>
#include <QStyleOptionButton>
#include <QStylePainter>
#include <algorithm>

namespace platform::qt {

void CaptionButton::paintEvent(QPaintEvent*) {
    QStylePainter p(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    option.text.clear();
    p.drawControl(QStyle::CE_PushButtonBevel, option);
    p.setPen(isEnabled() ? colour_ : disabledColour_);
    const int shift = isDown() ? 1 : 0;
    const QRect inside = rect().adjusted(2 + shift, 1 + shift, -2 + shift, -1 + shift);
    if (caption.isEmpty() && symbol_ != ButtonSymbol::None)
        paintSymbol(p, inside);
    else
        p.drawText(inside, Qt::AlignCenter | Qt::TextWordWrap | Qt::TextShowMnemonic, caption);
}

// Drawn as a shape, not from a font, so that it needs no symbol font and
// grows with the button: a triangle pointing right (start) or a square
// (stop), centred, a little under half the button's side.
void CaptionButton::paintSymbol(QPainter& p, QRect inside) const {
    const double side = 0.45 * std::min(inside.width(), inside.height());
    const QPointF c = QRectF(inside).center();
    QPainterPath path;
    if (symbol_ == ButtonSymbol::Start) {
        // Its centre of area on the button's centre.
        path.moveTo(c.x() - side / 3, c.y() - side / 2);
        path.lineTo(c.x() + 2 * side / 3, c.y());
        path.lineTo(c.x() - side / 3, c.y() + side / 2);
        path.closeSubpath();
    } else {
        const double half = 0.4 * side;
        path.addRect(QRectF(c.x() - half, c.y() - half, 2 * half, 2 * half));
    }
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.fillPath(path, p.pen().color());
    p.restore();
}

}  // namespace platform::qt
