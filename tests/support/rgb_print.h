// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Colours as test failures print them: (r, g, b).
#include <ostream>

#include "platform/toolkit/Rgb.h"

namespace platform {
inline void PrintTo(const Rgb& c, std::ostream* os) { *os << "(" << c.r << ", " << c.g << ", " << c.b << ")"; }
}  // namespace platform
