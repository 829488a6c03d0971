// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace platform {

// The separator of folder names in paths on this system.
#ifdef _WIN32
inline constexpr char kPathSeparator = '\\';
#else
inline constexpr char kPathSeparator = '/';
#endif

// Joins fixed names into a relative path with this system's separator.
inline std::string joinPath(const std::string& folder, const std::string& name) {
    return folder + kPathSeparator + name;
}

}  // namespace platform
