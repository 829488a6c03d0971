#pragma once
#include <functional>
#include <string>

#include "Control.h"

namespace platform {

struct TextExtent {
    float width = 0;   // twips
    float height = 0;  // twips
};

// How large a text is in a font. The Qt binding installs real font metrics;
// without it an estimate from the font size serves (tests, headless runs).
using TextMeasurer = std::function<TextExtent(const Font&, const std::string&)>;

TextExtent measureText(const Font& font, const std::string& text);
void setTextMeasurer(TextMeasurer m);

}  // namespace platform
