// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <map>
#include <memory>

#include "WindowWidget.h"
#include "platform/view/Binding.h"

namespace platform::qt {

// Installs the real desktop under the model: screen size, font metrics and
// substitutes, message box, clipboard, pointer and ending the program.
// Call once after the QApplication exists.
void installDesktop();

// Shows model windows as Qt windows: a window gets its widget the first time
// it is bound, and the widget follows the model from then on.
class Binding : public view::Binding {
public:
    WindowWidget& bind(Window& w);
    WindowWidget* widgetOf(const Window& w) const;
    void show(Window& w) override { bind(w); }
    void release(const Window& w) override;

private:
    std::map<const Window*, std::unique_ptr<WindowWidget>> widgets_;
};

}  // namespace platform::qt
