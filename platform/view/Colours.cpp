// SPDX-License-Identifier: GPL-3.0-or-later
#include "Colours.h"

#include <algorithm>
#include <cmath>

namespace platform::view {

namespace {

double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

// Darker backs than this take light text.
constexpr double kLightBack = 0.18;
constexpr double kReadable = 4.5;

Rgb oneStepTowardsContrast(Rgb c, bool darker) {
    auto step = [darker](int v) {
        return darker ? static_cast<int>(std::floor(v * 0.9)) : static_cast<int>(std::ceil(v + (255 - v) * 0.1));
    };
    return {step(c.r), step(c.g), step(c.b)};
}

}  // namespace

double luminance(Rgb c) { return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b); }

double contrastRatio(Rgb a, Rgb b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

Rgb mixed(Rgb c, Rgb towards, double amount) {
    auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return {mix(c.r, towards.r), mix(c.g, towards.g), mix(c.b, towards.b)};
}

Rgb dimmedTextOn(Rgb back, double ratio) {
    const bool light = luminance(back) > kLightBack;
    // From the middle grey towards black (or white) until it reads.
    for (int step = 0; step <= 128; ++step) {
        const int v = light ? 128 - step : 128 + std::min(127, step);
        const Rgb grey{v, v, v};
        if (contrastRatio(grey, back) >= ratio) return grey;
    }
    return light ? Rgb{0, 0, 0} : Rgb{255, 255, 255};
}

Rgb readableOn(Rgb fore, Rgb back) {
    const bool darker = luminance(back) > kLightBack;
    // Forty steps of a tenth reach black or white from any colour.
    for (int i = 0; i < 40 && contrastRatio(fore, back) < kReadable; ++i) fore = oneStepTowardsContrast(fore, darker);
    return fore;
}

DisabledLook disabledLookOf(Rgb back) {
    const Rgb pale = mixed(back, {255, 255, 255}, 0.6);
    return {pale, dimmedTextOn(pale)};
}

}  // namespace platform::view
