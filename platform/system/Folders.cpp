// SPDX-License-Identifier: GPL-3.0-or-later
#include "Folders.h"

#include <pwd.h>
#include <unistd.h>
#include <cstdlib>
#include <fstream>
#include <vector>

namespace platform {

namespace {

// Works out the user's folders from the environment, with fallbacks when a variable is unset or
// empty, and tidies the paths as text. homeFolder() is the base of the other defaults, and
// documentsFolder() reads its setting from a file under configFolder(). Nothing here checks that a
// folder exists.
std::string variable(const char* name) {
    const char* v = std::getenv(name);
    return v ? std::string(v) : std::string();
}

// A base folder from its variable, which counts only as an absolute path.
std::string baseFolder(const char* name, const char* underHome) {
    const std::string v = variable(name);
    if (!v.empty() && v[0] == '/') return cleanPath(v);
    return cleanPath(homeFolder() + "/" + underHome);
}

// The value of `KEY=` in a user-dirs.dirs file: quoted or not, "$HOME" at the
// start standing for the home folder; empty when the key is not there.
std::string userDir(const std::string& file, const std::string& key) {
    std::ifstream in(file);
    std::string line, found;
    const std::string prefix = key + "=";
    while (std::getline(in, line)) {
        // The key must start the line and be followed directly by "=", so indented or
        // commented-out entries are skipped.
        if (line.compare(0, prefix.size(), prefix) != 0) continue;
        std::string value = line.substr(prefix.size());
        if (value.size() >= 2 && value.front() == '"' && value.back() == '"') value = value.substr(1, value.size() - 2);
        if (value.compare(0, 5, "$HOME") == 0) value = homeFolder() + value.substr(5);
        // No early exit: when a key is repeated, its last line wins.
        found = value;
    }
    return found;
}

}  // namespace

std::string homeFolder() {
    const std::string home = variable("HOME");
    if (!home.empty()) return cleanPath(home);
    if (const passwd* pw = getpwuid(geteuid()); pw && pw->pw_dir) return cleanPath(pw->pw_dir);
    return "/";
}

std::string cacheFolder() { return baseFolder("XDG_CACHE_HOME", ".cache"); }

std::string dataFolder() { return baseFolder("XDG_DATA_HOME", ".local/share"); }

std::string configFolder() { return baseFolder("XDG_CONFIG_HOME", ".config"); }

std::string documentsFolder() {
    const std::string dir = userDir(configFolder() + "/user-dirs.dirs", "XDG_DOCUMENTS_DIR");
    // An unreadable file and a missing key both give an empty string, so both lead to the default.
    if (!dir.empty()) return cleanPath(dir);
    return cleanPath(homeFolder() + "/Documents");
}

std::string cleanPath(const std::string& path) {
    if (path.empty()) return path;
    const bool absolute = path[0] == '/';
    std::vector<std::string> parts;
    std::size_t start = 0;
    // `<=` lets a trailing separator give one last empty part, which is dropped; after the final
    // part, start is size() + 1 and the loop ends.
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string::npos) end = path.size();
        const std::string part = path.substr(start, end - start);
        if (part == "..") {
            // A ".." with no name left to remove is dropped at the root but kept in a relative
            // path: "/a/../../b" gives "/b", "a/../../b" gives "../b".
            if (!parts.empty() && parts.back() != "..")
                parts.pop_back();
            else if (!absolute)
                parts.push_back(part);
        } else if (!part.empty() && part != ".") {
            parts.push_back(part);
        }
        start = end + 1;
    }
    std::string out = absolute ? "/" : "";
    for (std::size_t i = 0; i < parts.size(); ++i) out += (i ? "/" : "") + parts[i];
    // Only a relative path can end up empty, as "a/.." does; it becomes ".".
    return out.empty() ? "." : out;
}

}  // namespace platform
