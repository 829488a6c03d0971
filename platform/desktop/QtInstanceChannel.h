// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "platform/system/InstanceChannel.h"

namespace platform::desktop {

// The single-instance channel on Qt: a QLockFile beside a per-user
// QLocalServer in the user's runtime folder, served from the event loop.
class QtInstanceChannel : public InstanceChannel {
public:
    Claim claim(const std::string& className, Answer answer) override;
    std::string ask(const std::string& className, const std::string& request) override;
};

}  // namespace platform::desktop
