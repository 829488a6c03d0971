// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "World.h"

namespace platform {
class Window;
}

namespace vesmora {

// The current working folder, ending in one path separator.
std::string AppFolder();
// The window class of a window as the system reports it (empty on failure).
std::string WindowClassName(const platform::Window* handle);
// Default particle diameter and length unit.
void SetDefaults(World& w);

}  // namespace vesmora
