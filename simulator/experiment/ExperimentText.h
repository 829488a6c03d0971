// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The small readings the experiment files share: trimmed text, bounded whole
// numbers and screen sizes.
#include <optional>
#include <string>

namespace vesmora {

// The most times one command may repeat, as in the runner's scripts.
inline constexpr long long kMostCommandCount = 1000000;

std::string trimmed(const std::string& s);
// A decimal integer from `lo` to `hi`: an optional minus sign and digits, nothing else.
std::optional<long long> wholeNumber(const std::string& text, long long lo, long long hi);
// "WIDTHxHEIGHT" from 640x480 to 7680x4320.
bool screenSize(const std::string& text, int& width, int& height);

}  // namespace vesmora
