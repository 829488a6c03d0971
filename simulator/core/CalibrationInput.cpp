// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalibrationInput.h"

#include <cctype>
#include <cmath>
#include <cstdint>

#include "platform/system/TextFile.h"
#include "platform/toolkit/Maths.h"

namespace vesmora {

namespace {

// Rounds to a 16-bit integer, halves to the even neighbour; empty when it does not fit.
std::optional<int16_t> toInt16(double v) {
    const double r = std::nearbyint(v);
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int16_t>(r);
}

// The file is two short lines: what lies beyond its first few kilobytes is
// not read, and only a regular file is opened.
constexpr std::size_t kCalibrationMaxBytes = 4096;

// The second item of the file (the count); empty when the file has fewer than two.
std::optional<std::string> readCountField(const std::string& path) {
    platform::SequentialInput in;
    if (!in.open(path, kCalibrationMaxBytes)) return std::nullopt;
    std::string field;
    const bool ok = in.readItem(field) && in.readItem(field);
    in.close();
    if (!ok) return std::nullopt;
    return field;
}

std::optional<int16_t> perSideFrom(const std::string& countText, World& w) {
    const auto count = toInt16(LeadingNumber(countText));
    if (!count) return std::nullopt;
    w.CalibratedCount = *count;
    if (*count < 0) return std::nullopt;  // no real cube root
    // The nearest integer to the cube root, in integers: at most 32.
    return static_cast<int16_t>(platform::maths::nearestCubeRoot(*count));
}

}  // namespace

double LeadingNumber(const std::string& text) {
    std::string digits;
    std::size_t i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\r')) ++i;
    };
    skipBlanks();
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) digits += text[i++];
    bool point = false, any = false;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == ' ' || c == '\t') continue;
        if (std::isdigit(static_cast<unsigned char>(c))) {
            digits += c;
            any = true;
        } else if (c == '.' && !point) {
            digits += c;
            point = true;
        } else {
            break;
        }
    }
    if (!any) return 0.0;
    // An exponent counts only when digits follow it.
    if (i + 1 < text.size() && (text[i] == 'e' || text[i] == 'E' || text[i] == 'd' || text[i] == 'D')) {
        std::size_t j = i + 1;
        std::string exponent = "e";
        if (j < text.size() && (text[j] == '+' || text[j] == '-')) exponent += text[j++];
        std::size_t start = j;
        while (j < text.size() && std::isdigit(static_cast<unsigned char>(text[j]))) exponent += text[j++];
        if (j > start) digits += exponent;
    }
    return std::strtod(digits.c_str(), nullptr);
}

void ReadCalibration(World& w, const std::string& path) {
    w.ParticlesPerSide = 0;
    if (const auto field = readCountField(path))
        if (const auto perSide = perSideFrom(*field, w)) w.ParticlesPerSide = *perSide;
    if (w.ParticlesPerSide < 4) w.ParticlesPerSide = 4;
    // A count near the 16-bit limit has 32 per side, whose cube does not fit:
    // keep the largest count instead of overflowing.
    const int cube = w.ParticlesPerSide * w.ParticlesPerSide * w.ParticlesPerSide;
    w.CalibratedCount = static_cast<int16_t>(cube > 32767 ? 32767 : cube);
}

}  // namespace vesmora
