// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace platform {

// Seconds with a fraction on a monotonic clock: it never jumps back, not at
// midnight nor when the system time is set.
class Clock {
public:
    virtual ~Clock() = default;
    virtual double seconds() const = 0;
};

// The process's clock; tests put a fake one in its place (null restores the real one).
Clock& clock();
void setClock(Clock* replacement);

// A clock that tests move by hand.
class FakeClock : public Clock {
public:
    double seconds() const override { return now; }
    void advance(double s) { now += s; }
    double now = 0;
};

}  // namespace platform
