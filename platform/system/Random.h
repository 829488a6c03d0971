// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <random>

namespace platform {

// The one random generator of a process: seeded once, uniform in [0, 1).
// Places that re-seed from the clock keep its running state; tests seed it.
class Random {
public:
    Random();
    explicit Random(uint32_t seed) : engine_(seed) {}
    void seed(uint32_t s) { engine_.seed(s); }
    // Uniform in [0, 1) with 24 bits, so that the float never rounds up to 1.
    float next() { return static_cast<float>(engine_() >> 8) * (1.0f / 16777216.0f); }
    // The generator's whole state, to put back after a run that must leave no trace.
    std::mt19937 state() const { return engine_; }
    void restore(const std::mt19937& state) { engine_ = state; }

private:
    std::mt19937 engine_;
};

Random& random();
// Draws the next number of the process's generator.
inline float rnd() { return random().next(); }

}  // namespace platform
