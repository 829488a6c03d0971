// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <vector>

#include "Control.h"

namespace platform {

// A control that holds other controls (a window or a picture box). It does not
// own them: the window that created them does.
class Container : public Control {
public:
    using Control::Control;
    ~Container() override;

    const std::vector<Control*>& children() const { return children_; }
    void addChild(Control* c);
    void removeChild(Control* c);

private:
    std::vector<Control*> children_;
};

}  // namespace platform
