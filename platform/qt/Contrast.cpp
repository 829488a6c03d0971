// SPDX-License-Identifier: GPL-3.0-or-later
#include "Contrast.h"

#include <algorithm>
#include <cmath>

#include "platform/model/Readable.h"

namespace platform::qt {

namespace {

Rgb rgbOf(QColor c) { return Rgb{c.red(), c.green(), c.blue()}; }

}  // namespace

double luminance(QColor c) { return platform::luminance(rgbOf(c)); }

double contrastRatio(QColor a, QColor b) { return platform::contrastRatio(rgbOf(a), rgbOf(b)); }

QColor mixed(QColor c, QColor towards, double amount) {
    auto mix = [amount](int a, int b) { return static_cast<int>(std::lround(a + (b - a) * amount)); };
    return QColor(mix(c.red(), towards.red()), mix(c.green(), towards.green()), mix(c.blue(), towards.blue()));
}

QColor dimmedTextOn(QColor back, double ratio) {
    const bool light = luminance(back) > 0.18;
    // From the middle grey towards black (or white) until it reads.
    for (int step = 0; step <= 128; ++step) {
        const int v = light ? 128 - step : 128 + std::min(127, step);
        const QColor grey(v, v, v);
        if (contrastRatio(grey, back) >= ratio) return grey;
    }
    return light ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace platform::qt
