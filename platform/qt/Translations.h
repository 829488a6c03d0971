// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform::qt {

// Installs the programs' own Catalan translation of the few Qt texts they
// show: the buttons of message boxes, the context menus of text boxes and of
// scroll bars. Built in, so that no system translation package is needed.
// True once installed (a second call keeps the one installed).
bool installCatalanTranslations();

}  // namespace platform::qt
