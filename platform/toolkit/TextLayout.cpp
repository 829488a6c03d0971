// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextLayout.h"

namespace platform {

namespace {

bool isControl(char32_t c) { return c < 0x20 || c == 0x7F; }

// The face of a character: the font's own when it has the glyph, else the fallback's.
PlacedGlyph glyphOf(const FaceChoice& faces, char32_t c) {
    if (int g = faces.face->glyphIndex(c)) return {faces.face, g, 0};
    if (faces.fallback)
        if (int g = faces.fallback->glyphIndex(c)) return {faces.fallback, g, 0};
    return {faces.face, 0, 0};
}

// The room a line needs: its width without its trailing spaces, and as much
// more as its last glyph's ink reaches beyond its advance (an italic's
// overhang), as the desktop breaks lines.
int neededWidth(const Font& f, std::u32string_view line) {
    std::size_t end = line.size();
    while (end > 0 && line[end - 1] == U' ') --end;
    const ShapedLine shaped = shapeLine(f, line.substr(0, end));
    if (shaped.glyphs.empty()) return shaped.width64;
    const PlacedGlyph& last = shaped.glyphs.back();
    return shaped.width64 + last.face->overhang64(last.glyph, pixelSizeOf(f));
}

}  // namespace

bool hasFaces(const Font& f) { return facesFor(f).face != nullptr; }

LineMetrics lineMetrics(const Font& f) {
    LineMetrics m;
    m.pixelSize = pixelSizeOf(f);
    if (const FontFace* face = facesFor(f).face) {
        m.ascent64 = face->ascent64(m.pixelSize);
        m.descent64 = face->descent64(m.pixelSize);
        m.leading64 = face->leading64(m.pixelSize);
    }
    return m;
}

ShapedLine shapeLine(const Font& f, std::u32string_view text) {
    ShapedLine line;
    const FaceChoice faces = facesFor(f);
    if (!faces.face) return line;
    const int px = pixelSizeOf(f);
    int x = 0;
    const PlacedGlyph* previous = nullptr;
    line.glyphs.reserve(text.size());
    for (char32_t c : text) {
        if (isControl(c)) continue;
        PlacedGlyph g = glyphOf(faces, c);
        if (previous && previous->face == g.face) x += g.face->kerning64(previous->glyph, g.glyph, px);
        g.x64 = x;
        x += g.face->advance64(g.glyph, px);
        line.glyphs.push_back(g);
        previous = &line.glyphs.back();
    }
    line.width64 = x;
    return line;
}

std::vector<std::u32string> wrapLines(const Font& f, const std::u32string& text, int width64) {
    std::vector<std::u32string> lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t stop = text.find(U'\n', start);
        if (stop == std::u32string::npos) stop = text.size();
        std::u32string paragraph = text.substr(start, stop - start);
        if (!paragraph.empty() && paragraph.back() == U'\r') paragraph.pop_back();
        // Break opportunities: after a run of spaces, after a hyphen.
        std::u32string line;
        std::size_t i = 0;
        do {
            std::size_t next = i;
            while (next < paragraph.size() && paragraph[next] != U' ' && paragraph[next] != U'-') ++next;
            if (next < paragraph.size() && paragraph[next] == U'-') ++next;
            while (next < paragraph.size() && paragraph[next] == U' ') ++next;
            const std::u32string word = paragraph.substr(i, next - i);
            if (!line.empty() && neededWidth(f, line + word) > width64) {
                lines.push_back(line);
                line.clear();
            }
            line += word;
            i = next;
        } while (i < paragraph.size());
        lines.push_back(line);
        start = stop + 1;
    }
    return lines;
}

}  // namespace platform
