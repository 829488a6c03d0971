// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace vesmora {

struct SeparacioData;

// ShuffleOut[0..n-1] becomes a random permutation of ShuffleIn[0..n-1].
void ShuffleIndices(SeparacioData& f, int16_t n);

}  // namespace vesmora
