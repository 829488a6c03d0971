// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"

#include <algorithm>
#include <cmath>

namespace platform::qt {

namespace {

// Turns sRGB colours into linear luminance, compares them as contrast ratios and searches for
// greys that stay readable. The 0.05 added to both luminances keeps the ratio finite against
// black.
double channel(int v) {
    const double c = v / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double luminance(QColor c) {
    return 0.2126 * channel(c.red()) + 0.7152 * channel(c.green()) + 0.0722 * channel(c.blue());
}

double contrastRatio(QColor a, QColor b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor mixed(QColor c, QColor towards, double amount) {
    auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return QColor(mix(c.red(), towards.red()), mix(c.green(), towards.green()), mix(c.blue(), towards.blue()));
}

QColor dimmedTextOn(QColor back, double ratio) {
    // Around 0.18, black and white contrast about equally with the back, at 0.23 / 0.05 = 4.6 and
    // 1.05 / 0.23 = 4.57.
    const bool light = luminance(back) > 0.18;
    // From the middle grey towards black (or white) until it reads.
    for (int step = 0; step <= 128; ++step) {
        const int v = light ? 128 - step : 128 + std::min(127, step);
        const QColor grey(v, v, v);
        if (contrastRatio(grey, back) >= ratio) return grey;
    }
    // Reached when even the end of the scale misses the ratio.
    return light ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace platform::qt
