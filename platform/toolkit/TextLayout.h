// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "Control.h"
#include "FontFace.h"

namespace platform {

// A line of text set in a font: each glyph's face and origin, in 1/64 pixel
// from the line's start, at the font's pixel size.
struct PlacedGlyph {
    const FontFace* face = nullptr;
    int glyph = 0;
    int x64 = 0;
};
struct ShapedLine {
    std::vector<PlacedGlyph> glyphs;
    int width64 = 0;
};

// The vertical measures of a font's lines, in 1/64 pixel.
struct LineMetrics {
    int pixelSize = 0;
    int ascent64 = 0;
    int descent64 = 0;
    int leading64 = 0;
    int height64() const { return ascent64 + descent64; }
    // From one line's top to the next one's: the height and the leading,
    // rounded up to whole pixels as the desktop lays out lines.
    int pitch64() const { return (ascent64 + descent64 + leading64 + 63) & ~63; }
    // The height of `lines` lines.
    int linesHeight64(int lines) const { return lines > 0 ? (lines - 1) * pitch64() + height64() : 0; }
};

// False when no font file could be read for the font.
bool hasFaces(const Font& f);
LineMetrics lineMetrics(const Font& f);
// Glyph advances plus the kerning of neighbours in one face; control
// characters take no room.
ShapedLine shapeLine(const Font& f, std::u32string_view text);

// The lines a text is broken into inside `width64`: at line breaks, and
// after spaces (which do not count at a line's end) or hyphens where the next
// word would not fit; a word longer than the width stands on a line of its own.
std::vector<std::u32string> wrapLines(const Font& f, const std::u32string& text, int width64);

}  // namespace platform
