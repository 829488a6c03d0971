// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextMetrics.h"

#include "TextLayout.h"
#include "Twips.h"

namespace platform {

namespace {

// Counts characters, not bytes, of UTF-8 text.
std::size_t characterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

TextMeasurer& measurer() {
    static TextMeasurer m = measureWithFonts;
    return m;
}

}  // namespace

TextExtent estimateText(const Font& font, const std::string& text) {
    // One point is 20 twips; an average glyph is about half an em wide.
    const float em = font.size * 20.0f;
    return {0.55f * em * static_cast<float>(characterCount(text)), 1.2f * em};
}

TextExtent measureWithFonts(const Font& font, const std::string& text) {
    if (!hasFaces(font)) return estimateText(font, text);
    const ShapedLine line = shapeLine(font, shownCharacters(font, text));
    const LineMetrics m = lineMetrics(font);
    // Pixels as the desktop's metrics give them (1/64 steps), then twips.
    return {pixelsToTwips(1) * static_cast<float>(line.width64 / 64.0),
            pixelsToTwips(1) * static_cast<float>(m.height64() / 64.0)};
}

TextExtent measureText(const Font& font, const std::string& text) { return measurer()(font, text); }

void setTextMeasurer(TextMeasurer m) { measurer() = m ? std::move(m) : TextMeasurer(measureWithFonts); }

}  // namespace platform
