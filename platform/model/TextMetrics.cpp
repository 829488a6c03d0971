#include "TextMetrics.h"

namespace platform {

namespace {

// Counts characters, not bytes, of UTF-8 text.
std::size_t characterCount(const std::string& s) {
    std::size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

TextExtent estimate(const Font& font, const std::string& text) {
    // One point is 20 twips; an average glyph is about half an em wide.
    const float em = font.size * 20.0f;
    return {0.55f * em * static_cast<float>(characterCount(text)), 1.2f * em};
}

TextMeasurer& measurer() {
    static TextMeasurer m = estimate;
    return m;
}

}  // namespace

TextExtent measureText(const Font& font, const std::string& text) { return measurer()(font, text); }

void setTextMeasurer(TextMeasurer m) { measurer() = m ? std::move(m) : TextMeasurer(estimate); }

}  // namespace platform
