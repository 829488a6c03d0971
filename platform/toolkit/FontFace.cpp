// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontFace.h"

#include <stb/stb_truetype.h>

#include <cmath>
#include <cstdint>
#include <map>
#include <mutex>

#include "FontSource.h"

namespace platform {

namespace {

// FreeType's fixed-point helpers, with its rounding, on non-negative divisors.
int64_t divFix(int64_t a, int64_t b) {
    const int64_t s = a < 0 ? -1 : 1;
    a = a < 0 ? -a : a;
    return s * ((a * 65536 + b / 2) / b);
}
int64_t mulFix(int64_t a, int64_t b) {
    const int64_t s = (a < 0) != (b < 0) ? -1 : 1;
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    return s * ((a * b + 0x8000) >> 16);
}
int64_t mulDiv(int64_t a, int64_t b, int64_t c) {
    const int64_t s = (a < 0) != (b < 0) ? -1 : 1;
    a = a < 0 ? -a : a;
    b = b < 0 ? -b : b;
    return s * ((a * b + c / 2) / c);
}
uint32_t bigEndian(const FileBytes& b, std::size_t at, int bytes) {
    uint32_t v = 0;
    for (int i = 0; i < bytes; ++i) v = (v << 8) | b.data()[at + i];
    return v;
}

// stb_truetype trusts the tables it is given: a file whose table directory
// points outside it (a cut download, a file of another kind) is refused here.
bool tablesInside(const FileBytes& b) {
    if (b.size() < 12) return false;
    const uint32_t tag = bigEndian(b, 0, 4);
    if (tag != 0x00010000u && tag != 0x4F54544Fu /* OTTO */ && tag != 0x74727565u /* true */) return false;
    const std::size_t tables = bigEndian(b, 4, 2);
    if (tables == 0 || 12 + 16 * tables > b.size()) return false;
    for (std::size_t i = 0; i < tables; ++i) {
        const std::size_t record = 12 + 16 * i;
        const uint64_t offset = bigEndian(b, record + 8, 4), length = bigEndian(b, record + 12, 4);
        if (offset + length > b.size()) return false;
    }
    return true;
}

int64_t ceil64(int64_t v) { return (v + 63) & ~int64_t(63); }
int64_t round64(int64_t v) { return (v + 32) & ~int64_t(63); }

}  // namespace

struct FontFace::Impl {
    FileBytes bytes;
    stbtt_fontinfo info{};
    int unitsPerEm = 2048;
    bool compact = false;  // outlines in the compact (CFF) form
    int ascender = 0, descender = 0, lineGap = 0;
    int yMax = 0, yMin = 0;

    int64_t scale(int pixelSize) const { return divFix(int64_t(pixelSize) * 64, unitsPerEm); }
};

FontFace::FontFace(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}
FontFace::~FontFace() = default;

std::unique_ptr<FontFace> FontFace::load(FileBytes bytes) {
    if (!tablesInside(bytes)) return nullptr;
    auto impl = std::make_unique<Impl>();
    impl->bytes = std::move(bytes);
    if (!stbtt_InitFont(&impl->info, impl->bytes.data(), 0)) return nullptr;
    const float unit = stbtt_ScaleForMappingEmToPixels(&impl->info, 1.0f);
    if (!(unit > 0)) return nullptr;
    impl->unitsPerEm = static_cast<int>(std::lround(1.0 / unit));
    impl->compact = impl->info.cff.size > 0;
    stbtt_GetFontVMetrics(&impl->info, &impl->ascender, &impl->descender, &impl->lineGap);
    int x0 = 0, x1 = 0;
    stbtt_GetFontBoundingBox(&impl->info, &x0, &impl->yMin, &x1, &impl->yMax);
    return std::unique_ptr<FontFace>(new FontFace(std::move(impl)));
}

int FontFace::glyphIndex(char32_t c) const { return stbtt_FindGlyphIndex(&impl_->info, static_cast<int>(c)); }

int FontFace::advance64(int glyph, int pixelSize) const {
    int advance = 0, bearing = 0;
    stbtt_GetGlyphHMetrics(&impl_->info, glyph, &advance, &bearing);
    // The linear advance in 16.16 pixels, cut to 1/64.
    return static_cast<int>(mulDiv(advance, impl_->scale(pixelSize), 64) >> 10);
}

int FontFace::kerning64(int left, int right, int pixelSize) const {
    // The desktop's shaping kerns the TrueType faces only; its scale of a
    // design unit is cut to 16.16 and the product rounded half up.
    if (impl_->compact) return 0;
    const int units = stbtt_GetGlyphKernAdvance(&impl_->info, left, right);
    if (units == 0) return 0;
    const int64_t mult = (int64_t(pixelSize) * 64 << 16) / impl_->unitsPerEm;
    return static_cast<int>((int64_t(units) * mult + 32768) >> 16);
}

int FontFace::overhang64(int glyph, int pixelSize) const {
    const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBox(&impl_->info, glyph, scale, scale, &x0, &y0, &x1, &y1);
    if (x1 <= x0) return 0;
    const int advance = (advance64(glyph, pixelSize) + 32) / 64;
    return x1 > advance ? (x1 - advance) * 64 : 0;
}

int FontFace::ascent64(int pixelSize) const {
    // Compact faces are spaced by their bounding box, in whole pixels.
    if (impl_->compact) return static_cast<int>(ceil64(mulFix(impl_->yMax, impl_->scale(pixelSize))));
    return static_cast<int>(mulFix(impl_->ascender, impl_->scale(pixelSize)));
}

int FontFace::descent64(int pixelSize) const {
    if (impl_->compact) return static_cast<int>(ceil64(mulFix(-impl_->yMin, impl_->scale(pixelSize))));
    return static_cast<int>(mulFix(-impl_->descender, impl_->scale(pixelSize)));
}

int FontFace::leading64(int pixelSize) const {
    const int64_t s = impl_->scale(pixelSize);
    if (impl_->compact) {
        const int64_t height = round64(mulFix(impl_->ascender - impl_->descender + impl_->lineGap, s));
        return static_cast<int>(height - ascent64(pixelSize) - descent64(pixelSize));
    }
    return static_cast<int>(mulFix(impl_->lineGap, s));
}

FontFace::Bitmap FontFace::render(int glyph, int pixelSize, float shiftX) const {
    Bitmap b;
    const float scale = stbtt_ScaleForMappingEmToPixels(&impl_->info, static_cast<float>(pixelSize));
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    stbtt_GetGlyphBitmapBoxSubpixel(&impl_->info, glyph, scale, scale, shiftX, 0, &x0, &y0, &x1, &y1);
    if (x1 <= x0 || y1 <= y0) return b;
    b.left = x0;
    b.top = y0;
    b.width = x1 - x0;
    b.height = y1 - y0;
    b.coverage.assign(std::size_t(b.width) * std::size_t(b.height), 0);
    stbtt_MakeGlyphBitmapSubpixel(&impl_->info, b.coverage.data(), b.width, b.height, b.width, scale, scale, shiftX, 0,
                                  glyph);
    return b;
}

// --- The program's font names on the free fonts -------------------------------

namespace {

struct FaceCache {
    std::mutex mutex;
    std::map<std::string, std::unique_ptr<FontFace>> faces;  // null: the file is missing
};

FaceCache& cache() {
    static FaceCache c;
    return c;
}

const FontFace* faceFile(const std::string& file) {
    auto& c = cache();
    auto it = c.faces.find(file);
    if (it == c.faces.end()) it = c.faces.emplace(file, FontFace::load(readFontFile(file))).first;
    return it->second.get();
}

std::string styleSuffix(bool bold, bool italic, const std::string& italicName) {
    if (bold) return italic ? "Bold" + italicName : "Bold";
    return italic ? italicName : "Regular";
}

std::string liberationSans(bool bold, bool italic) {
    return std::string("LiberationSans-") + styleSuffix(bold, italic, "Italic") + ".ttf";
}

std::string dejaVuSans(bool bold, bool italic) {
    if (!bold && !italic) return "DejaVuSans.ttf";
    return "DejaVuSans-" + styleSuffix(bold, italic, "Oblique") + ".ttf";
}

// The files to try for a font, best first, as the desktop binding substitutes them.
std::vector<std::string> candidates(const Font& f) {
    if (f.family == "Monotype Corsiva")
        return {"Z003-MediumItalic.otf", "LiberationSerif-Italic.ttf", liberationSans(f.bold, true)};
    if (f.family == "Wingdings") return {dejaVuSans(f.bold, f.italic), liberationSans(f.bold, f.italic)};
    // The heavy family is its bold face.
    if (f.family == "Arial Black") return {liberationSans(true, f.italic), dejaVuSans(true, f.italic)};
    return {liberationSans(f.bold, f.italic), dejaVuSans(f.bold, f.italic)};
}

}  // namespace

FaceChoice facesFor(const Font& f) {
    std::lock_guard lock(cache().mutex);
    FaceChoice choice;
    for (const std::string& file : candidates(f)) {
        const FontFace* face = faceFile(file);
        if (!face) continue;
        if (!choice.face)
            choice.face = face;
        else if (!choice.fallback && face != choice.face)
            choice.fallback = face;
    }
    if (choice.face && !choice.fallback) {
        const FontFace* other = faceFile(dejaVuSans(f.bold, f.italic));
        if (other != choice.face) choice.fallback = other;
    }
    return choice;
}

void forgetFontFaces() {
    std::lock_guard lock(cache().mutex);
    cache().faces.clear();
}

int pixelSizeOf(const Font& f) {
    const double points = f.size > 0 ? static_cast<double>(f.size) : 8.25;
    const double pixels = std::floor(points * 96.0 / 72.0 + 0.5);
    return pixels < 1 ? 1 : pixels > 4096 ? 4096 : static_cast<int>(pixels);
}

std::u32string shownCharacters(const Font& f, const std::string& caption) {
    std::u32string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size();) {
        const unsigned char c = static_cast<unsigned char>(caption[i]);
        const int length = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        char32_t cp = 0xFFFD;
        if (length == 1) {
            cp = c;
        } else if (length > 1 && i + length <= caption.size()) {
            cp = c & (0x7F >> length);
            for (int k = 1; k < length; ++k) {
                const unsigned char next = static_cast<unsigned char>(caption[i + k]);
                if ((next & 0xC0) != 0x80) {
                    cp = 0xFFFD;
                    break;
                }
                cp = (cp << 6) | (next & 0x3F);
            }
        }
        i += length > 0 && i + length <= caption.size() && cp != 0xFFFD ? length : 1;
        if (f.family == "Wingdings" && cp == U'n') cp = 0x25A0;
        out.push_back(cp);
    }
    return out;
}

}  // namespace platform
