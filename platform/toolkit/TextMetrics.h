// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

#include "Control.h"

namespace platform {

struct TextExtent {
    float width = 0;   // twips
    float height = 0;  // twips
};

// How large a text is in a font: one line, as wide as its glyphs' advances
// and as high as the font's ascent and descent. By default measured on the
// shipped fonts (FontFace), so that every front end sizes labels alike; when
// no font file can be read, an estimate from the font size serves. Tests may
// install another measurer (nullptr: the default again).
using TextMeasurer = std::function<TextExtent(const Font&, const std::string&)>;

TextExtent measureText(const Font& font, const std::string& text);
void setTextMeasurer(TextMeasurer m);
// The default measurer.
TextExtent measureWithFonts(const Font& font, const std::string& text);
// The estimate used when no font can be read.
TextExtent estimateText(const Font& font, const std::string& text);

}  // namespace platform
