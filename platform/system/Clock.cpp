// SPDX-License-Identifier: GPL-3.0-or-later
#include "Clock.h"

#include <chrono>

namespace platform {

namespace {

// Keeps one process-wide clock pointer that starts at a steady clock and that setClock() swaps.
// The replacement is not owned, so it must stay alive until another takes its place.
class SteadyClock : public Clock {
public:
    double seconds() const override {
        using namespace std::chrono;
        return duration<double>(steady_clock::now().time_since_epoch()).count();
    }
};

Clock*& current() {
    static SteadyClock real;
    static Clock* c = &real;
    return c;
}

}  // namespace

Clock& clock() { return *current(); }

void setClock(Clock* replacement) {
    static SteadyClock real;
    current() = replacement ? replacement : static_cast<Clock*>(&real);
}

}  // namespace platform
