// SPDX-License-Identifier: GPL-3.0-or-later
#include "Readable.h"

#include <algorithm>
#include <cmath>

namespace platform {

namespace {

constexpr double kReadableRatio = 4.5;
constexpr int kMostSteps = 40;

double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

int darker(int v) { return static_cast<int>(std::floor(v * 0.9)); }
int lighter(int v) { return static_cast<int>(std::ceil(v + (255 - v) * 0.1)); }

}  // namespace

double luminance(Rgb c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb readableOn(Rgb fore, Rgb back) {
    const bool towardsBlack = luminance(back) > 0.18;
    Rgb c = fore;
    for (int i = 0; i < kMostSteps && contrastRatio(c, back) < kReadableRatio; ++i)
        c = towardsBlack ? Rgb{darker(c.r), darker(c.g), darker(c.b)} : Rgb{lighter(c.r), lighter(c.g), lighter(c.b)};
    return c;
}

}  // namespace platform
