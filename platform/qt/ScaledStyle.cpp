// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScaledStyle.h"

#include <QApplication>
#include <QMenu>
#include <QPainter>
#include <QPainterPath>
#include <QScrollBar>
#include <QStyleFactory>
#include <QStyleOptionSlider>
#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// The rectangle `r` would be at a scale `s` smaller, from the same origin.
QRect shrunk(QRect r, double s) {
    return QRect(std::lround(r.x() / s), std::lround(r.y() / s), std::lround(r.width() / s),
                 std::lround(r.height() / s));
}

QRect grown(QRect r, double s) {
    return QRect(std::lround(r.x() * s), std::lround(r.y() * s), std::lround(r.width() * s),
                 std::lround(r.height() * s));
}

// Marks the style as at its own size for as long as it lives.
class AtOwnSize {
public:
    explicit AtOwnSize(bool& flag) : flag_(flag) { flag_ = true; }
    ~AtOwnSize() { flag_ = false; }
    AtOwnSize(const AtOwnSize&) = delete;
    AtOwnSize& operator=(const AtOwnSize&) = delete;

private:
    bool& flag_;
};

}  // namespace

ScaledStyle::ScaledStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) { setParent(qApp); }

ScaledStyle& ScaledStyle::instance() {
    static ScaledStyle* style = new ScaledStyle();
    return *style;
}

double ScaledStyle::magnification(const QWidget* w) const {
    if (atOwnSize_) return 1.0;
    if (const auto* bar = qobject_cast<const QScrollBar*>(w)) {
        const int own = baseStyle()->pixelMetric(PM_ScrollBarExtent, nullptr, w);
        const int across = bar->orientation() == Qt::Vertical ? bar->width() : bar->height();
        return own > 0 ? std::max(1.0, double(across) / own) : 1.0;
    }
    if (const auto* menu = qobject_cast<const QMenu*>(w)) {
        const double own = QApplication::font().pointSizeF(), shown = menu->font().pointSizeF();
        return own > 0 && shown > 0 ? std::max(1.0, shown / own) : 1.0;
    }
    return 1.0;
}

// A magnified scroll bar: the style draws and measures it at its own size
// in a painter scaled up.
void ScaledStyle::drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                                     const QWidget* w) const {
    const double s = cc == CC_ScrollBar ? magnification(w) : 1.0;
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (s == 1.0 || !slider) return QProxyStyle::drawComplexControl(cc, opt, p, w);
    QStyleOptionSlider own(*slider);
    own.rect = shrunk(opt->rect, s);
    const AtOwnSize guard(atOwnSize_);
    p->save();
    p->scale(s, s);
    QProxyStyle::drawComplexControl(cc, &own, p, w);
    p->restore();
}

QRect ScaledStyle::subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                                  const QWidget* w) const {
    const double s = cc == CC_ScrollBar ? magnification(w) : 1.0;
    const auto* slider = qstyleoption_cast<const QStyleOptionSlider*>(opt);
    if (s == 1.0 || !slider) return QProxyStyle::subControlRect(cc, opt, sc, w);
    QStyleOptionSlider own(*slider);
    own.rect = shrunk(opt->rect, s);
    const AtOwnSize guard(atOwnSize_);
    return grown(QProxyStyle::subControlRect(cc, &own, sc, w), s);
}

// A menu's arrows, which the style draws at a fixed size, drawn here as
// large as the menu's font: a triangle against the side it points to, in
// the item's text colour.
void ScaledStyle::drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p, const QWidget* w) const {
    const bool sideways = pe == PE_IndicatorArrowRight || pe == PE_IndicatorArrowLeft;
    const double s = sideways && qobject_cast<const QMenu*>(w) ? magnification(w) : 1.0;
    if (s == 1.0) return QProxyStyle::drawPrimitive(pe, opt, p, w);
    const QRectF r = opt->rect;
    const double height = std::min(0.6 * w->fontMetrics().height(), 8.0 * s), width = height / 2;
    const double margin = 2 * s;
    const double tip = pe == PE_IndicatorArrowRight ? r.right() - margin : r.left() + margin;
    const double base = pe == PE_IndicatorArrowRight ? tip - width : tip + width;
    QPainterPath arrow;
    arrow.moveTo(base, r.center().y() - height / 2);
    arrow.lineTo(tip, r.center().y());
    arrow.lineTo(base, r.center().y() + height / 2);
    arrow.closeSubpath();
    const QPalette::ColorGroup group = opt->state & State_Enabled ? QPalette::Normal : QPalette::Disabled;
    const QPalette::ColorRole role = opt->state & State_Selected ? QPalette::HighlightedText : QPalette::WindowText;
    p->save();
    p->setRenderHint(QPainter::Antialiasing);
    p->fillPath(arrow, opt->palette.color(group, role));
    p->restore();
}

}  // namespace platform::qt
