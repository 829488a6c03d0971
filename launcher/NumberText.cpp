// SPDX-License-Identifier: GPL-3.0-or-later
#include "NumberText.h"

#include <cstdio>

namespace lumaret {

// Formats the size alone, trims its leading zero and puts the sign back last: -0.25 passes through
// "0.25" and ".25" to "-.25".
std::string NumberText(double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", value < 0 ? -value : value);
    std::string text = digits;
    if (text.size() > 1 && text[0] == '0' && text[1] == '.') text.erase(0, 1);
    return (value < 0 ? "-" : " ") + text;
}

}  // namespace lumaret
