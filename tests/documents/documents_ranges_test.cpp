// SPDX-License-Identifier: GPL-3.0-or-later
// The guide's answer key over many seeds: each number of a table's cell is the
// range the readout gave at the last measure, and the rest is the single run's.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>

#include "tools/generators/SeedRanges.h"

namespace {

// The runner's --seeds output for a last measure with these numbers.
QJsonObject seeds(const char* lastMeasure) {
    return QJsonDocument::fromJson(
               QByteArray(R"({"runs": 20, "measures": [{"line": 3, "solid": {"min": 1, "median": 1, "max": 1}}, )") +
               lastMeasure + "]}")
        .object();
}

const char* kCrystals = R"({"line": 9,
    "solid": {"min": 64, "median": 64, "max": 64},
    "dissolved": {"min": 18, "median": 30.5, "max": 41},
    "crystal1": {"min": 10, "median": 16, "max": 26},
    "crystal2": {"min": 8, "median": 15.5, "max": 30},
    "inCrystals": {"min": 23, "median": 33.5, "max": 46}})";

TEST(DocumentRanges, EachNumberIsItsRangeAndMedianOrItselfWhenEverySeedGaveIt) {
    const QJsonObject final{{"lblMescla", "Cristal·lització"}, {"SolidCount", 64}, {"DissolvedCount", 30}};
    const struct {
        const char* format;
        const char* cell;
    } cases[] = {
        {"{InCrystals}", "23–46 (mediana 33,5)"},
        {"{Crystal1} i {Crystal2}", "10–26 (mediana 16) i 8–30 (mediana 15,5)"},
        {"{DissolvedCount} de {SolidCount}", "18–41 (mediana 30,5) de 64"},
        {"{Undissolved} de {SolidCount}", "23–46 (mediana 33,5) de 64"},  // 64 less the dissolved
        {"{value}", "1/2 de líquid"},
        {"{lblMescla}", "Cristal·lització"},  // no number: the single run's
        {"", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(documents::rangeCell(c.format, "1/2 de líquid", seeds(kCrystals), final), QString::fromUtf8(c.cell))
            << c.format;
    EXPECT_EQ(documents::seedRuns(seeds(kCrystals)), 20);
}

TEST(DocumentRanges, APlaceTheReadoutDoesNotHaveIsTakenFromTheSingleRun) {
    // No solid in the last measure: what is not dissolved is the final state's.
    const QJsonObject final{{"SolidCount", 64}, {"DissolvedCount", 42}};
    EXPECT_EQ(documents::rangeCell("{Undissolved}", "",
                                   seeds(R"({"line": 4, "dissolved": {"min": 42, "median": 42, "max": 42}})"), final),
              QString("22"));
}

}  // namespace
