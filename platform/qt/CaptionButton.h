// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPushButton>

#include "platform/toolkit/Button.h"

namespace platform::qt {

// A command button whose caption wraps at word boundaries when it is wider
// than the button, as desktop command buttons do; centred on both axes.
class CaptionButton : public QPushButton {
public:
    using QPushButton::QPushButton;
    // The caption's colour when enabled and when disabled.
    void setCaptionColours(QColor enabled, QColor disabled) {
        colour_ = enabled;
        disabledColour_ = disabled;
        update();
    }
    QColor disabledCaptionColour() const { return disabledColour_; }
    // The symbol drawn, in the caption's colour, where the caption is empty.
    void setSymbol(ButtonSymbol s) {
        if (s == symbol_) return;
        symbol_ = s;
        update();
    }
    ButtonSymbol symbol() const { return symbol_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    void paintSymbol(QPainter& p, QRect inside) const;

    QColor colour_{Qt::black};
    QColor disabledColour_{64, 64, 64};
    ButtonSymbol symbol_ = ButtonSymbol::None;
};

}  // namespace platform::qt
