// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace lumaret {

// The second line of the message when the simulator did not start: which
// program (by its full path), why (missing, not executable, or the system's
// reason `systemError`), and what the teacher can do.
std::string StartFailureText(const std::string& simulatorPath, const std::string& systemError);

}  // namespace lumaret
