// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentText.h"

namespace vesmora {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t\r\n\f");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t\r\n\f") - first + 1);
}

std::optional<long long> wholeNumber(const std::string& text, long long lo, long long hi) {
    const std::size_t digits = !text.empty() && text[0] == '-' ? 1 : 0;
    if (text.size() == digits || text.size() > digits + 12) return std::nullopt;
    long long v = 0;
    for (std::size_t i = digits; i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        v = v * 10 + (text[i] - '0');
    }
    if (digits) v = -v;
    if (v < lo || v > hi) return std::nullopt;
    return v;
}

bool screenSize(const std::string& text, int& width, int& height) {
    const auto x = text.find('x');
    if (x == std::string::npos) return false;
    const auto w = wholeNumber(text.substr(0, x), 640, 7680), h = wholeNumber(text.substr(x + 1), 480, 4320);
    if (!w || !h) return false;
    width = static_cast<int>(*w);
    height = static_cast<int>(*h);
    return true;
}

}  // namespace vesmora
