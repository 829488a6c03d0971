// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/system/Programs.h"

namespace platform::desktop {

// Starts the program detached, in the current working folder (QProcess).
bool startDetached(const std::string& path, std::string* error);

// Hands an existing file to the desktop's opener without waiting; `failed` is
// called from the event loop when no application took it.
void openWithDesktop(const std::string& path, OpenFailed failed);

}  // namespace platform::desktop
