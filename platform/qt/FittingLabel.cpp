// SPDX-License-Identifier: GPL-3.0-or-later
#include "FittingLabel.h"

#include <QPainter>
#include <QStyle>

#include "platform/toolkit/TextFit.h"

namespace platform::qt {

namespace {

constexpr int kFlags = Qt::TextWordWrap;

QFont scaled(const QFont& f, double factor) {
    QFont out = f;
    if (f.pointSizeF() > 0)
        out.setPointSizeF(f.pointSizeF() * factor);
    else
        out.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * factor)));
    return out;
}

// The model's font for a font the binding made from one (qtFont), scaled or not.
Font modelFont(const QFont& f) {
    return {f.family().toStdString(), static_cast<float>(f.pointSizeF()), f.bold(), f.italic()};
}

}  // namespace

QRect FittingLabel::visibleTextRect() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (const QWidget* p = parentWidget()) r &= QRect(-pos(), p->size());
    return r;
}

QFont FittingLabel::shownFont() const {
    const QRect room = visibleTextRect();
    if (text().isEmpty() || room.isEmpty()) return font();
    if (cache_.valid && cache_.text == text() && cache_.font == font() && cache_.room == room) return cache_.shown;
    // Decided by the model, so that every front end draws the label alike.
    const double factor =
        fittingScale(modelFont(font()), text().toStdString(), room.width(), room.height(), wordWrap());
    const QFont shown = factor == 1.0 ? font() : scaled(font(), factor);
    cache_ = {text(), font(), room, shown, true};
    return shown;
}

void FittingLabel::paintEvent(QPaintEvent* e) {
    const QFont shown = shownFont();
    if (shown == font()) return QLabel::paintEvent(e);
    // As a plain label paints its text, in the smaller font.
    QPainter p(this);
    drawFrame(&p);
    p.setFont(shown);
    const int align = QStyle::visualAlignment(layoutDirection(), alignment());
    style()->drawItemText(&p, contentsRect().adjusted(margin(), margin(), -margin(), -margin()),
                          align | (wordWrap() ? kFlags : 0), palette(), isEnabled(), text(), foregroundRole());
}

}  // namespace platform::qt
