// SPDX-License-Identifier: GPL-3.0-or-later
#include "MeasurementsCsv.h"

#include <cstdio>
#include <optional>

namespace vesmora {

namespace {

// The school's spreadsheet runs in Catalan, where the decimal mark is the
// comma: a comma-separated file would split every decimal in two, so the
// cells are separated by semicolons, as the Catalan (and Spanish) locale's
// spreadsheets write and read their CSV files, and numbers carry a decimal
// comma. The file starts with the UTF-8 byte order mark, by which the
// spreadsheet recognises the accents of the header without asking, and its
// lines end with CR LF, which every spreadsheet reads.
constexpr char kSeparator = ';';
constexpr const char* kByteOrderMark = "\xEF\xBB\xBF";
constexpr const char* kLineEnd = "\r\n";

const char* const kHeader[] = {"Temps (s)",      "Temperatura (°C)",        "Líquid al vas (%)", "Al bloc de sòlid",
                               "Dissolt al vas", "Sense dissoldre al fons", "A l'embut",         "Passat al recipient",
                               "Al cristall 1",  "Al cristall 2",           "Dissolt en total",  "En pot dissoldre"};

std::string Decimal(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

std::optional<int> Where(bool exists, int n) { return exists ? std::optional<int>(n) : std::nullopt; }

std::string Row(const Measurement& m) {
    const bool solid = m.hasSolid;
    const std::optional<int> counts[] = {Where(solid && m.hasBlock, m.block),
                                         Where(solid, m.dissolved),
                                         Where(solid && !m.hasBlock, m.undissolved),
                                         Where(solid && m.hasFilter, m.funnel),
                                         Where(solid && m.hasFilter, m.receiver),
                                         Where(solid && m.hasCrystal1, m.crystal1),
                                         Where(solid && m.hasCrystal2, m.crystal2),
                                         Where(solid, m.dissolvedTotal),
                                         Where(solid, m.dissolvable)};
    std::string row =
        Decimal(m.seconds, 2) + kSeparator + std::to_string(m.temperature) + kSeparator + Decimal(m.liquidPercent, 1);
    for (const std::optional<int>& n : counts) row += kSeparator + (n ? std::to_string(*n) : std::string());
    return row + kLineEnd;
}

}  // namespace

std::string MeasurementsCsv(const std::vector<Measurement>& readings) {
    std::string text = kByteOrderMark;
    for (const char* title : kHeader) {
        if (title != kHeader[0]) text += kSeparator;
        text += title;
    }
    text += kLineEnd;
    for (const Measurement& m : readings) text += Row(m);
    return text;
}

}  // namespace vesmora
