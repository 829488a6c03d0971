// SPDX-License-Identifier: GPL-3.0-or-later
#include "ScrollBar.h"

#include <algorithm>

namespace platform {

void ScrollBar::setRange(int16_t topValue, int16_t bottomValue) {
    min_ = topValue;
    max_ = bottomValue;
    const int16_t lo = std::min(min_, max_), hi = std::max(min_, max_);
    value_ = std::clamp(value_, lo, hi);
    changed(change::kContent);
}

void ScrollBar::setValue(int16_t v) {
    const int16_t lo = std::min(min_, max_), hi = std::max(min_, max_);
    v = std::clamp(v, lo, hi);
    if (v == value_) return;
    value_ = v;
    changed(change::kContent);
    if (onChange) onChange();
}

}  // namespace platform
