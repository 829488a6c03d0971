// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

namespace platform {

// A timer: interval in ms, enabled flag and tick event. The model does not
// run it; the Qt binding does, and tests or the headless runner call fire().
class Timer {
public:
    using Observer = std::function<void(Timer&)>;

    explicit Timer(std::string name, int intervalMs = 0, bool enabled = false)
        : name_(std::move(name)), interval_(intervalMs), enabled_(enabled) {}

    const std::string& name() const { return name_; }
    int interval() const { return interval_; }
    void setInterval(int ms) {
        interval_ = ms;
        if (observer_) observer_(*this);
    }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v) {
        if (enabled_ == v) return;
        enabled_ = v;
        if (observer_) observer_(*this);
    }

    std::function<void()> onTick;
    // Whether a tick would do anything now; unset means always. While it says
    // no, the binding lets the timer sleep and wakes it at the next change or
    // user input, so an idle window costs no wakeups. Firing by hand is not
    // affected.
    std::function<bool()> hasWork;
    bool wouldWork() const { return !hasWork || hasWork(); }
    // One tick: runs the handler when the timer is enabled and has an interval.
    void fire() {
        if (enabled_ && interval_ > 0 && onTick) onTick();
    }

    void setObserver(Observer o) { observer_ = std::move(o); }

private:
    std::string name_;
    int interval_;
    bool enabled_;
    Observer observer_;
};

}  // namespace platform
