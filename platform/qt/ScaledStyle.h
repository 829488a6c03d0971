// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProxyStyle>

namespace platform::qt {

// The desktop's style with the parts it draws at a fixed size grown with
// the window's display factor: a scroll bar wider than the style's own is
// drawn as the style's scroll bar magnified (arrow buttons, arrows, thumb),
// and a menu in a larger font than the desktop's gets its submenu arrows
// grown as much as its font. Everything else is the desktop's style.
class ScaledStyle : public QProxyStyle {
public:
    // The one instance, shared by the widgets that use it.
    static ScaledStyle& instance();

    // How much larger than the style's own a widget's scroll bar or menu is;
    // 1 for anything else. The clicks on a scroll bar are found through
    // subControlRect, so they follow the magnified parts.
    double magnification(const QWidget* w) const;

    void drawComplexControl(ComplexControl cc, const QStyleOptionComplex* opt, QPainter* p,
                            const QWidget* w = nullptr) const override;
    QRect subControlRect(ComplexControl cc, const QStyleOptionComplex* opt, SubControl sc,
                         const QWidget* w = nullptr) const override;
    void drawPrimitive(PrimitiveElement pe, const QStyleOption* opt, QPainter* p,
                       const QWidget* w = nullptr) const override;

private:
    ScaledStyle();
    // Set while the style draws or measures at its own size, for the calls it
    // makes back through this proxy.
    mutable bool atOwnSize_ = false;
};

}  // namespace platform::qt
