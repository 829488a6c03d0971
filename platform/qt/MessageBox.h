// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

class QWidget;

namespace platform::qt {

// The window a message box belongs to: the active program window, else the
// shown one with the largest display factor; null when none is shown.
QWidget* messageOwner();
// The factor a message box is shown at: its owner's display factor, never
// below 1, so that on a large screen it grows with the windows around it.
double messageFactor(const QWidget* owner);
// A message box with an OK button, over its owner, its text, button and
// margins at the owner's factor. An empty title gives the program's name.
void showMessageBox(const std::string& text, const std::string& title);

}  // namespace platform::qt
