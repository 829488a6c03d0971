// SPDX-License-Identifier: GPL-3.0-or-later
#include "Random.h"

namespace platform {

// Supplies one process-wide generator, seeded from std::random_device on first use.
Random::Random() : engine_(std::random_device{}()) {}

Random& random() {
    static Random generator;
    return generator;
}

}  // namespace platform
