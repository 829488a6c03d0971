// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// Connects the menu items, buttons, scroll bars and timers of the main window
// to what they do.
void ConnectCommands(Separacio& f);

}  // namespace vesmora
