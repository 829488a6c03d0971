// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "TextFile.h"

namespace platform {

// The program's own folder in the user's data folder: the program's id
// (identity::kId) in $XDG_DATA_HOME, else in ~/.local/share. Created with
// mode 0700 when missing; false, with the reason, when it cannot be had.
bool userDataFolder(std::string& folder, FileError* error = nullptr);

// The user's own copy of a file the program ships, `name` in userDataFolder():
// the first time, it is started from the same name in the data folder of an
// earlier id, else from `shipped`, written whole; afterwards it is the
// user's and is never replaced. False, with the reason, when the copy cannot
// be read or written; no partial copy is ever left under its name.
bool userCopyOf(const std::string& name, const std::string& shipped, std::string& path, FileError* error = nullptr);

}  // namespace platform
