// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>

#include "Control.h"

namespace platform {

// What a button without a caption shows of what it does: nothing, a
// triangle pointing right (it starts) or a square (it stops).
enum class ButtonSymbol { None, Start, Stop };

// A command button. A graphical button shows its back colour.
class Button : public Control {
public:
    explicit Button(std::string name) : Control(ControlKind::Button, std::move(name)) {}

    bool graphical() const { return graphical_; }
    void setGraphical(bool v) { graphical_ = v; }
    // Drawn by the binding where the caption is empty; not part of the caption.
    ButtonSymbol symbol() const { return symbol_; }
    void setSymbol(ButtonSymbol s) {
        if (s == symbol_) return;
        symbol_ = s;
        changed(change::kCaption);
    }
    // A button that closes what it is shown with (a panel's "Tancar"): Escape
    // presses it while it is shown, and it takes the keyboard's focus each
    // time it appears, so Return and Space press it too.
    bool cancel() const { return cancel_; }
    void setCancel(bool v) { cancel_ = v; }

    std::function<void()> onClick;
    // What a click does: runs the handler when the button is enabled and visible.
    void click() {
        if (enabled() && visible() && onClick) onClick();
    }

private:
    bool graphical_ = false;
    bool cancel_ = false;
    ButtonSymbol symbol_ = ButtonSymbol::None;
};

}  // namespace platform
