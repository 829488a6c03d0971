// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The operating-system services that need the toolkit's event loop, on Qt:
// starting a program, handing a document to the desktop and watching the
// answer, the file chooser, the single-instance lock and channel, and the
// tasks run after the current command. The programs' main() and the tests install them once the
// QApplication exists; no header of the model or of platform/system names Qt.

namespace platform::desktop {

// Puts the Qt services in place of those without a desktop.
void installServices();

}  // namespace platform::desktop
