// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readout of the "measure" command as JSON, and its minimum, median and
// maximum over the runs of one script with many seeds.
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Json.h"
#include "simulator/core/Measurements.h"

namespace headless {

// Each number of the readout by its key; a place that does not exist has no value.
std::vector<std::pair<std::string, std::optional<double>>> readoutNumbers(const vesmora::Measurement& m);

// The numbers, and "text": the readout's lines as the window shows them.
JsonObject readoutJson(const vesmora::Measurement& m, const std::vector<std::string>& lines);

// The readouts of every run, gathered by the "measure" command's order in the script.
class SeedStatistics {
public:
    // The `index`th "measure" of a run, on line `line` of the script.
    void add(std::size_t index, int line, const vesmora::Measurement& m);
    // {"runs": N, "measures": [{"line", "KEY": {"min", "median", "max", "runs", "words"}}]}
    JsonObject result(int runs) const;

private:
    struct Step {
        int line = 0;
        std::vector<std::pair<std::string, std::vector<double>>> values;
    };
    std::vector<Step> steps_;
};

// The range as a printed answer gives it: "entre 23 i 46", or "sempre 42".
std::string rangeWords(double min, double max);

// The median of the values (the mean of the two middle ones for an even count).
double median(std::vector<double> values);

}  // namespace headless
