// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>

#include "Control.h"

namespace platform {

// A vertical scroll bar. `min` is the value at the top and `max` the value at
// the bottom; either may be the larger one.
class ScrollBar : public Control {
public:
    explicit ScrollBar(std::string name) : Control(ControlKind::ScrollBar, std::move(name)) {}

    int16_t min() const { return min_; }
    int16_t max() const { return max_; }
    void setRange(int16_t topValue, int16_t bottomValue);
    int16_t value() const { return value_; }
    // Sets the value (clamped to the range) and raises the change event when it differs.
    void setValue(int16_t v);
    int16_t smallChange() const { return smallChange_; }
    int16_t largeChange() const { return largeChange_; }
    void setSteps(int16_t small, int16_t large) {
        smallChange_ = small;
        largeChange_ = large;
    }

    std::function<void()> onChange;

private:
    int16_t min_ = 0;
    int16_t max_ = 32767;
    int16_t value_ = 0;
    int16_t smallChange_ = 1;
    int16_t largeChange_ = 1;
};

}  // namespace platform
