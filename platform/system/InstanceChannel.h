// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <string>

namespace platform {

// What the single-instance check needs of the system: a per-user lock that
// the first instance of a program holds, and a local channel on which it
// answers the requests of later instances, one line each way.
class InstanceChannel {
public:
    virtual ~InstanceChannel() = default;

    // Turns one request line into its reply line.
    using Answer = std::function<std::string(const std::string& request)>;

    struct Claim {
        bool anotherRunning = false;    // an earlier instance runs and answers
        std::shared_ptr<void> serving;  // while it lives, requests are answered
    };

    // For the program with this window class: whether an earlier instance runs
    // and answers; when none does, takes the lock (a lock that no running copy
    // holds is taken over; without any lock the program runs on, which is said
    // on standard error) and serves `answer` to later instances.
    virtual Claim claim(const std::string& className, Answer answer) = 0;

    // One request to the instance serving `className`; its reply, or empty
    // when nobody answers.
    virtual std::string ask(const std::string& className, const std::string& request) = 0;
};

// The channel in use: platform/desktop installs the real one. Without one
// (null puts that back) every instance is the first and nobody is asked.
InstanceChannel* instanceChannel();
void setInstanceChannel(InstanceChannel* channel);

// Where the channel of a window class lives: "ID.CLASS.instance" (ID being
// the program's id, identity::kId) in the user's
// runtime folder (its lock beside it, ".lock" added).
std::string instanceSocketPath(const std::string& className);

}  // namespace platform
