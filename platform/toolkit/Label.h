// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "Control.h"

namespace platform {

// A text label. Without auto-size it wraps its text at word boundaries inside
// its box; with auto-size the box follows the text whenever text or font change.
class Label : public Control {
public:
    explicit Label(std::string name) : Control(ControlKind::Label, std::move(name)) {}

    bool autoSize() const { return autoSize_; }
    void setAutoSize(bool v);

    // Mouse events: a click, and the mouse moving over the label (twips inside it).
    std::function<void()> onClick;
    std::function<void(float x, float y)> onMouseMove;
    // What a click does: runs the handler when the label is enabled and visible.
    void click() {
        if (enabled() && visible() && onClick) onClick();
    }

protected:
    void contentChanged() override;

private:
    void fitToText();
    bool autoSize_ = false;
    bool fitting_ = false;
};

}  // namespace platform
