// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace platform {

// A colour as the programs name it: three components 0..255.
struct Rgb {
    int r = 0;
    int g = 0;
    int b = 0;
    constexpr bool operator==(const Rgb&) const = default;
    constexpr uint32_t argb() const {
        return 0xFF000000u | (uint32_t(r & 255) << 16) | (uint32_t(g & 255) << 8) | uint32_t(b & 255);
    }
    static constexpr Rgb fromArgb(uint32_t v) { return Rgb{int((v >> 16) & 255), int((v >> 8) & 255), int(v & 255)}; }
};

constexpr Rgb RGB(int r, int g, int b) { return Rgb{r, g, b}; }

}  // namespace platform
