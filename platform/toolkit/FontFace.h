// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "Control.h"
#include "FileBytes.h"

namespace platform {

// One font file's outlines and metrics. Lengths are in 1/64 pixel and
// computed in the integer steps of the desktop's font engine at a whole pixel
// size (design advances, unhinted), so that a text measures here exactly as
// it does on the desktop.
class FontFace {
public:
    // nullptr when the bytes are not a font this can read.
    static std::unique_ptr<FontFace> load(FileBytes bytes);
    ~FontFace();
    FontFace(const FontFace&) = delete;
    FontFace& operator=(const FontFace&) = delete;

    // 0 when the face has no glyph for the character.
    int glyphIndex(char32_t c) const;
    int advance64(int glyph, int pixelSize) const;
    int kerning64(int left, int right, int pixelSize) const;
    // How far the glyph's drawn pixels reach beyond its advance (an italic's
    // overhang), both in whole pixels as the desktop's glyph cache keeps them; 0 if not.
    int overhang64(int glyph, int pixelSize) const;
    int ascent64(int pixelSize) const;
    int descent64(int pixelSize) const;
    // The gap between one line's descent and the next one's ascent (can be negative).
    int leading64(int pixelSize) const;

    // A glyph's coverage, 0..255 a pixel, with its origin `shiftX` (0 <= shiftX < 1)
    // pixels right of a pixel's left edge; left and top place the bitmap's
    // first pixel relative to the origin pixel and the baseline.
    struct Bitmap {
        int left = 0, top = 0, width = 0, height = 0;
        std::vector<unsigned char> coverage;
    };
    Bitmap render(int glyph, int pixelSize, float shiftX) const;

private:
    struct Impl;
    explicit FontFace(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// The faces a model font is drawn with: its own, mapped from the program's
// font names to the free fonts, and one for characters it lacks. Both null
// when no font file could be read.
struct FaceChoice {
    const FontFace* face = nullptr;
    const FontFace* fallback = nullptr;
};
FaceChoice facesFor(const Font& f);
// Drops every loaded face (the font source changed); earlier answers of
// facesFor are no longer valid.
void forgetFontFaces();

// Pixel size at which a font is drawn at 96 dots per inch: its points rounded
// to whole pixels, as the desktop realises it.
int pixelSizeOf(const Font& f);
// The characters shown for a caption in a font: UTF-8 decoded, and the symbol
// font's "n" a filled square.
std::u32string shownCharacters(const Font& f, const std::string& caption);

}  // namespace platform
