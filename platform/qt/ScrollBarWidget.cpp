// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScrollBarWidget.h"

#include <cstdlib>

#include "ScaledStyle.h"

namespace platform::qt {

namespace {

// +1 when values grow downwards, -1 when they grow upwards.
int direction(const ScrollBar& b) { return b.max() >= b.min() ? 1 : -1; }

}  // namespace

ScrollBarWidget::ScrollBarWidget(ScrollBar& bar, QWidget* parent) : QScrollBar(Qt::Vertical, parent), bar_(bar) {
    // As wide as the window's factor makes it, with arrows and thumb to match.
    setStyle(&ScaledStyle::instance());
    connect(this, &QScrollBar::valueChanged, this, [this](int position) { bar_.setValue(valueAt(position)); });
}

// With min 100 and max 0 the direction is -1, so position 30 gives 100 - 30 = 70; positionOf turns
// 70 back into 30.
int16_t ScrollBarWidget::valueAt(int position) const {
    return static_cast<int16_t>(bar_.min() + direction(bar_) * position);
}

int ScrollBarWidget::positionOf(int16_t value) const { return direction(bar_) * (value - bar_.min()); }

void ScrollBarWidget::syncFromModel() {
    // Without the block, setRange could clamp the old position and raise valueChanged, which would
    // overwrite the model's value before the last line reads it.
    const QSignalBlocker block(this);
    setRange(0, std::abs(bar_.max() - bar_.min()));
    setSingleStep(bar_.smallChange());
    setPageStep(bar_.largeChange());
    setValue(positionOf(bar_.value()));
}

}  // namespace platform::qt
