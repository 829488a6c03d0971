// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFit.h"

#include <algorithm>

#include "TextLayout.h"
#include "TextMetrics.h"
#include "Twips.h"

namespace platform {

namespace {

constexpr int kSteps = 40;  // of 1 %, down to kSmallestFit

Font scaled(const Font& f, double factor) {
    Font out = f;
    out.size = static_cast<float>(static_cast<double>(f.size > 0 ? f.size : 8.25f) * factor);
    return out;
}

}  // namespace

bool textFits(const Font& f, const std::string& text, int roomWidth, int roomHeight, bool wrap) {
    if (!wrap) {
        const TextExtent e = measureText(f, text);
        return e.width / kTwipsPerPixel < roomWidth + 1 && e.height / kTwipsPerPixel < roomHeight + 1;
    }
    if (!hasFaces(f)) return true;
    const std::vector<std::u32string> lines = wrapLines(f, shownCharacters(f, text), roomWidth * 64);
    int widest = 0;
    for (std::u32string line : lines) {
        while (!line.empty() && line.back() == U' ') line.pop_back();
        widest = std::max(widest, shapeLine(f, line).width64);
    }
    return lineMetrics(f).linesHeight64(int(lines.size())) <= roomHeight * 64 && widest <= roomWidth * 64;
}

double fittingScale(const Font& f, const std::string& text, int roomWidth, int roomHeight, bool wrap) {
    if (text.empty() || roomWidth <= 0 || roomHeight <= 0 || textFits(f, text, roomWidth, roomHeight, wrap)) return 1.0;
    double factor = 1.0;
    for (int k = 1; k <= kSteps; ++k) {
        factor = 1.0 - 0.01 * k;
        if (textFits(scaled(f, factor), text, roomWidth, roomHeight, wrap)) break;
    }
    return factor;
}

}  // namespace platform
