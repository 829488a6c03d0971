// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shuffle.h"

#include <algorithm>

#include "SeparacioData.h"
#include "platform/system/Random.h"

namespace vesmora {

// Fisher-Yates from the end. The generator keeps its running state: it is
// seeded once per process.
void ShuffleIndices(SeparacioData& f, int16_t n) {
    std::copy_n(f.ShuffleIn.begin(), n, f.ShuffleOut.begin());
    platform::Random& generator = platform::random();
    for (int i = 0; i < n; ++i) {
        const int top = n - i - 1;
        const float r = generator.next();
        // Truncation is the floor of this non-negative product, which stays
        // below n - i for every r < 1; the bound is a guard.
        const int j = std::min(static_cast<int>((n - i) * r), top);
        std::swap(f.ShuffleOut[top], f.ShuffleOut[j]);
    }
}

}  // namespace vesmora
