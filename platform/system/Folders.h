// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

// The user's folders as the desktop's base-directory and user-directory rules
// name them, read from the environment and the user's configuration each
// time they are asked for. None is created here.

// $HOME, else the home folder of the user's account.
std::string homeFolder();
// $XDG_CACHE_HOME when it is an absolute path, else ".cache" in the home folder.
std::string cacheFolder();
// $XDG_DATA_HOME when it is an absolute path, else ".local/share" in the home folder.
std::string dataFolder();
// $XDG_CONFIG_HOME when it is an absolute path, else ".config" in the home folder.
std::string configFolder();
// XDG_DOCUMENTS_DIR of "user-dirs.dirs" in the configuration folder ("$HOME"
// at its start standing for the home folder), else "Documents" in the home folder.
std::string documentsFolder();

// `path` without "." parts, repeated or trailing separators, and with each
// ".." taking away the name before it, as far as the text allows.
std::string cleanPath(const std::string& path);

}  // namespace platform
