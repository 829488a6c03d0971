// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Control.h"

namespace platform {

// A text box; its text is the control's caption.
class TextBox : public Control {
public:
    explicit TextBox(std::string name) : Control(ControlKind::TextBox, std::move(name)) {}

    const std::string& text() const { return caption(); }
    void setText(std::string t) { setCaption(std::move(t)); }

    bool multiLine() const { return multiLine_; }
    void setMultiLine(bool v) { multiLine_ = v; }
    bool verticalScrollBar() const { return verticalScrollBar_; }
    void setVerticalScrollBar(bool v) { verticalScrollBar_ = v; }
    // A locked box shows its text to read, select and copy, never to change.
    bool locked() const { return locked_; }
    void setLocked(bool v) { locked_ = v; }

private:
    bool multiLine_ = false;
    bool verticalScrollBar_ = false;
    bool locked_ = false;
};

}  // namespace platform
