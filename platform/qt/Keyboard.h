// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::qt {

class WindowWidget;

// Makes a bound window usable from the keyboard: command buttons and scroll
// bars take the focus by Tab (in the controls' Tab order) and by click; Space
// and Enter press the focused button; the arrow, page and Home/End keys move
// the focused scroll bar; a multi-line text box passes Tab on.
void setUpKeyboard(WindowWidget& w);

}  // namespace platform::qt
