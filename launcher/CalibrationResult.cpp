// SPDX-License-Identifier: GPL-3.0-or-later
#include "CalibrationResult.h"

#include <algorithm>

#include "platform/toolkit/Maths.h"

namespace lumaret {

int BlockSideFor(int count) {
    if (count <= 0) return 4;
    return std::clamp(platform::maths::nearestCubeRoot(count), 4, kLargestBlockSide);
}

std::string CalibrationResult(int count, bool written) {
    // The 4 in this text repeats the lowest side BlockSideFor gives; the two must change together.
    if (!written) return "Calibració: no s'ha pogut desar el resultat; el sòlid tindrà 4 partícules per costat.";
    return "Calibració: " + std::to_string(count) + " partícules en moviment; el sòlid tindrà " +
           std::to_string(BlockSideFor(count)) + " partícules per costat.";
}

std::string CalibrationProgress(int measurement, int last, int count) {
    return "Prova " + std::to_string(measurement) + " de " + std::to_string(last) +
           " com a màxim: " + std::to_string(count) + " partícules";
}

}  // namespace lumaret
