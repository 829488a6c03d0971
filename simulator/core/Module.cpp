// SPDX-License-Identifier: GPL-3.0-or-later
#include "Module.h"

#include "platform/system/Programs.h"
#include "platform/system/WindowFunctions.h"

namespace vesmora {

// Small helpers that ask the platform for the working folder and a window's class name, and set
// the World's default sizes.
std::string AppFolder() { return platform::currentFolder(); }

std::string WindowClassName(const platform::Window* handle) {
    std::string buffer(80, '\0');
    const int n = platform::GetClassNameA(handle, buffer.data(), 80);
    // Keeps only the characters reported as written, without the zero padding; a result of 0 or
    // less gives an empty string.
    return buffer.substr(0, n > 0 ? static_cast<std::size_t>(n) : 0);
}

void SetDefaults(World& w) {
    w.DefaultDiameter = 64;
    w.LengthUnit = 10;
}

}  // namespace vesmora
