// SPDX-License-Identifier: GPL-3.0-or-later
#include "Readings.h"

#include <algorithm>
#include <cmath>

#include "simulator/window/Readout.h"

namespace headless {

std::vector<std::pair<std::string, std::optional<double>>> readoutNumbers(const vesmora::Measurement& m) {
    const auto where = [](bool exists, int n) { return exists ? std::optional<double>(n) : std::nullopt; };
    const bool solid = m.hasSolid;
    return {{"solid", where(solid, m.solid)},
            {"block", where(solid && m.hasBlock, m.block)},
            {"dissolved", where(solid, m.dissolved)},
            {"undissolved", where(solid && !m.hasBlock, m.undissolved)},
            {"funnel", where(solid && m.hasFilter, m.funnel)},
            {"receiver", where(solid && m.hasFilter, m.receiver)},
            {"crystal1", where(solid && m.hasCrystal1, m.crystal1)},
            {"crystal2", where(solid && m.hasCrystal2, m.crystal2)},
            {"inCrystals", where(solid && m.hasCrystal1, m.crystal1 + m.crystal2)},
            {"dissolvedTotal", where(solid, m.dissolvedTotal)},
            {"dissolvable", where(solid, m.dissolvable)},
            {"temperature", m.temperature},
            {"liquidPercent", m.liquidPercent},
            {"seconds", m.seconds}};
}

JsonObject readoutJson(const vesmora::Measurement& m, const std::vector<std::string>& lines) {
    JsonObject o;
    for (const auto& [key, value] : readoutNumbers(m))
        if (value) o[key] = *value;
    JsonArray text;
    for (const std::string& line : lines) text.append(line);
    o["text"] = text;
    return o;
}

namespace {

std::string numberWords(double v) { return vesmora::CatalanNumber(v, v == std::floor(v) ? 0 : 2); }

}  // namespace

std::string rangeWords(double min, double max) {
    if (min == max) return "sempre " + numberWords(min);
    return "entre " + numberWords(min) + " i " + numberWords(max);
}

double median(std::vector<double> values) {
    if (values.empty()) return 0;
    std::sort(values.begin(), values.end());
    const std::size_t half = values.size() / 2;
    return values.size() % 2 ? values[half] : (values[half - 1] + values[half]) / 2;
}

void SeedStatistics::add(std::size_t index, int line, const vesmora::Measurement& m) {
    if (steps_.size() <= index) steps_.resize(index + 1);
    Step& step = steps_[index];
    if (step.line == 0) step.line = line;
    for (const auto& [key, value] : readoutNumbers(m)) {
        if (!value) continue;
        auto it = std::find_if(step.values.begin(), step.values.end(),
                               [&key = key](const auto& entry) { return entry.first == key; });
        if (it == step.values.end()) it = step.values.insert(step.values.end(), {key, {}});
        it->second.push_back(*value);
    }
}

JsonObject SeedStatistics::result(int runs) const {
    JsonArray measures;
    for (const Step& step : steps_) {
        JsonObject o{{"line", step.line}};
        for (const auto& [key, values] : step.values) {
            const double low = *std::min_element(values.begin(), values.end());
            const double high = *std::max_element(values.begin(), values.end());
            o[key] = JsonObject{{"min", low},
                                {"median", median(values)},
                                {"max", high},
                                {"runs", static_cast<int>(values.size())},
                                {"words", rangeWords(low, high)}};
        }
        measures.append(o);
    }
    return JsonObject{{"runs", runs}, {"measures", measures}};
}

}  // namespace headless
