#include "FittingLabel.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QStyle>

namespace platform::qt {

namespace {

constexpr int kFlags = Qt::TextWordWrap;
// The font is made smaller in steps of 1 %, at most to 60 % of its size.
constexpr int kSteps = 40;

QFont scaled(const QFont& f, double factor) {
    QFont out = f;
    if (f.pointSizeF() > 0)
        out.setPointSizeF(f.pointSizeF() * factor);
    else
        out.setPixelSize(std::max(1, static_cast<int>(f.pixelSize() * factor)));
    return out;
}

}  // namespace

QRect FittingLabel::visibleTextRect() const {
    QRect r = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    if (const QWidget* p = parentWidget()) r &= QRect(-pos(), p->size());
    return r;
}

bool FittingLabel::fits(const QFont& f, const QRect& room) const {
    const QFontMetricsF m(f, this);
    if (!wordWrap()) {
        // A line sized to its text: it fits unless it needs a whole pixel more.
        return m.horizontalAdvance(text()) < room.width() + 1 && m.height() < room.height() + 1;
    }
    const QRectF need = m.boundingRect(QRectF(0, 0, room.width(), 1e6), kFlags, text());
    return need.height() <= room.height() && need.width() <= room.width();
}

QFont FittingLabel::shownFont() const {
    const QRect room = visibleTextRect();
    if (text().isEmpty() || room.isEmpty()) return font();
    if (cache_.valid && cache_.text == text() && cache_.font == font() && cache_.room == room) return cache_.shown;
    QFont shown = font();
    if (!fits(shown, room)) {
        for (int k = 1; k <= kSteps; ++k) {
            shown = scaled(font(), 1.0 - 0.01 * k);
            if (fits(shown, room)) break;
        }
    }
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
    style()->drawItemText(&p, contentsRect().adjusted(margin(), margin(), -margin(), -margin()), align | (wordWrap() ? kFlags : 0), palette(),
                          isEnabled(), text(), foregroundRole());
}

}  // namespace platform::qt
