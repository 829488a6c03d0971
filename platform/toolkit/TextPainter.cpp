// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextPainter.h"

#include <algorithm>
#include <cmath>

#include "FontFace.h"
#include "TextLayout.h"

namespace platform {

namespace {

struct Clip {
    int x0, y0, x1, y1;  // x1, y1 exclusive
    bool inside(int x, int y) const { return x >= x0 && y >= y0 && x < x1 && y < y1; }
};

Clip clipOf(const Raster& r, const PixelBox& box, const PixelBox& clip) {
    return {std::max({0, box.x, clip.x}), std::max({0, box.y, clip.y}),
            std::min({r.width(), box.x + box.w, clip.x + clip.w}),
            std::min({r.height(), box.y + box.h, clip.y + clip.h})};
}

uint32_t blend(uint32_t under, Rgb c, int coverage) {
    const auto mix = [&](int shift, int over) {
        const int u = int((under >> shift) & 255);
        return uint32_t(u + ((over - u) * coverage + 127) / 255) << shift;
    };
    return 0xFF000000u | mix(16, c.r) | mix(8, c.g) | mix(0, c.b);
}

void fillSpan(Raster& r, const Clip& clip, int x0, int x1, int y, Rgb c) {
    for (int x = x0; x < x1; ++x)
        if (clip.inside(x, y)) r.set(x, y, c.argb());
}

// The text without its mnemonic marks, and which character is underlined (or npos).
std::u32string withoutMarks(const std::u32string& text, std::size_t& underlined) {
    std::u32string out;
    underlined = std::u32string::npos;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == U'&' && i + 1 < text.size()) {
            ++i;
            if (text[i] != U'&' && underlined == std::u32string::npos) underlined = out.size();
        }
        out.push_back(text[i]);
    }
    return out;
}

void drawLine(Raster& r, const Clip& clip, const ShapedLine& line, double originX, int baseline, int pixelSize,
              Rgb colour) {
    for (const PlacedGlyph& g : line.glyphs) {
        const double x = originX + g.x64 / 64.0;
        const int pixel = static_cast<int>(std::floor(x));
        const FontFace::Bitmap b = g.face->render(g.glyph, pixelSize, static_cast<float>(x - pixel));
        for (int row = 0; row < b.height; ++row)
            for (int col = 0; col < b.width; ++col) {
                const int coverage = b.coverage[std::size_t(row) * std::size_t(b.width) + std::size_t(col)];
                const int px = pixel + b.left + col, py = baseline + b.top + row;
                if (coverage && clip.inside(px, py)) r.set(px, py, blend(r.at(px, py), colour, coverage));
            }
    }
}

}  // namespace

void drawText(Raster& target, const Font& font, const std::string& text, const PixelBox& box, Rgb colour,
              const TextLook& look, const PixelBox& clipBox) {
    if (text.empty() || !hasFaces(font)) return;
    const Clip clip = clipOf(target, box, clipBox);
    if (clip.x0 >= clip.x1 || clip.y0 >= clip.y1) return;
    std::size_t underlined = std::u32string::npos;
    std::u32string shown = shownCharacters(font, text);
    if (look.mnemonic) shown = withoutMarks(shown, underlined);
    const std::vector<std::u32string> lines =
        look.wrap ? wrapLines(font, shown, box.w * 64) : wrapLines(font, shown, 1 << 30);
    const LineMetrics m = lineMetrics(font);
    const int total64 = m.linesHeight64(int(lines.size()));
    const double top = box.y + (look.centredVertically ? (box.h - total64 / 64.0) / 2 : 0.0);
    std::size_t first = 0;  // index in `shown` of the line's first character
    for (std::size_t i = 0; i < lines.size(); ++i) {
        std::u32string_view shownLine = lines[i];
        // Trailing spaces take no room at a wrapped line's end.
        while (look.wrap && !shownLine.empty() && shownLine.back() == U' ') shownLine.remove_suffix(1);
        const ShapedLine line = shapeLine(font, shownLine);
        double x = box.x;
        if (look.align == TextAlign::Right) x = box.x + box.w - line.width64 / 64.0;
        if (look.align == TextAlign::Center) x = box.x + (box.w - line.width64 / 64.0) / 2;
        const int baseline = static_cast<int>(std::lround(top + (int(i) * m.pitch64() + m.ascent64) / 64.0));
        drawLine(target, clip, line, x, baseline, m.pixelSize, colour);
        if (underlined >= first && underlined < first + shownLine.size()) {
            const std::size_t k = underlined - first;
            const ShapedLine before = shapeLine(font, shownLine.substr(0, k)),
                             through = shapeLine(font, shownLine.substr(0, k + 1));
            fillSpan(target, clip, static_cast<int>(std::lround(x + before.width64 / 64.0)),
                     static_cast<int>(std::lround(x + through.width64 / 64.0)),
                     baseline + std::max(1, m.descent64 / 128), colour);
        }
        first += lines[i].size() + (i + 1 < lines.size() && first + lines[i].size() < shown.size() &&
                                            shown[first + lines[i].size()] == U'\n'
                                        ? 1
                                        : 0);
    }
}

}  // namespace platform
