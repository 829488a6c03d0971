// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

// The reason for a failed file or program operation, in Catalan, as the
// second line of a message names it: "el disc és ple", "no hi ha permís per
// escriure-hi"... A reason without a text of its own gives the system's.
std::string reasonText(int code);

}  // namespace platform
