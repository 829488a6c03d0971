// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QScrollBar>

#include "platform/toolkit/ScrollBar.h"

namespace platform::qt {

// Shows a model scroll bar. The model's top value may be larger or smaller
// than its bottom one; the widget always counts positions from the top
// (0 at the top, |bottom - top| at the bottom), so the arrows, the trough,
// the wheel, the keys and the thumb all move the value towards the end they
// point to, whichever end is the minimum.
class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(ScrollBar& bar, QWidget* parent);

    ScrollBar& bar() { return bar_; }
    // Puts the model's range, steps and value onto the widget without raising its change event.
    void syncFromModel();

    // The model value at a position counted from the top, and back.
    int16_t valueAt(int position) const;
    int positionOf(int16_t value) const;

private:
    ScrollBar& bar_;
};

}  // namespace platform::qt
