// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QFont>
#include <QLabel>
#include <QRect>

#include "platform/toolkit/Control.h"

namespace platform::qt {

// A label whose text is always readable in full. The font Qt realises
// for a scaled size is rounded to whole pixels and its lines are spaced by the
// font's line gap as well, so a text that the program sized to fill its label
// can need a line more than the label holds (or than the box around the label
// shows). Such a text is drawn in the label's font made just small enough to
// fit, as the model decides it (TextFit); a text that fits is drawn as a plain
// label draws it. A label sized to its one line of text, shown at a factor,
// can likewise need more than the label's width: its line too is drawn just
// small enough to fit.
class FittingLabel : public QLabel {
public:
    explicit FittingLabel(QWidget* parent = nullptr) : QLabel(parent) {}

    // The font the text is drawn in.
    QFont shownFont() const;
    // The part of the label where text can be seen: inside its margins and
    // inside the widget it lies in.
    QRect visibleTextRect() const;

protected:
    void paintEvent(QPaintEvent* e) override;

private:
    // The last answer of shownFont, for the inputs it was computed from.
    mutable struct {
        QString text;
        QFont font;
        QRect room;
        QFont shown;
        bool valid = false;
    } cache_;
};

}  // namespace platform::qt
