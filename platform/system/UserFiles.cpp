// SPDX-License-Identifier: GPL-3.0-or-later
#include "UserFiles.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>

#include "Folders.h"
#include "platform/system/Identity.h"

namespace platform {

namespace {

// Gives the program a private data folder and keeps the user's own copies of shipped files in it.
// userCopyOf has userDataFolder make the folder, then accepts an existing copy or seeds one from
// older data or the shipped file. Errno codes pass through fail into the optional FileError.
bool fail(FileError* error, const std::string& path, int code) {
    if (error) *error = {code, path};
    return false;
}

// Creates `path` and its missing parents, each with mode 0700.
int makeFolders(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 0 : ENOTDIR;
    const auto slash = path.find_last_of('/');
    // For "/a" the slash is at 0, so the recursion stops before the root.
    if (slash != std::string::npos && slash > 0) {
        if (const int code = makeFolders(path.substr(0, slash))) return code;
    }
    // EEXIST counts as success because another process may create the folder after the stat above.
    if (::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST) return 0;
    return errno;
}

}  // namespace

bool userDataFolder(std::string& folder, FileError* error) {
    folder = dataFolder() + "/" + identity::kId;
    if (const int code = makeFolders(folder)) return fail(error, folder, code);
    return true;
}

bool userCopyOf(const std::string& name, const std::string& shipped, std::string& path, FileError* error) {
    std::string folder;
    if (!userDataFolder(folder, error)) return false;
    path = folder + "/" + name;
    struct stat st {};
    // lstat also sees a dangling link, which then ends in ENOENT instead of being seeded.
    if (::lstat(path.c_str(), &st) == 0) {
        if (S_ISREG(st.st_mode) || (::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode))) return true;
        return fail(error, path, S_ISDIR(st.st_mode) ? EISDIR : ENOENT);
    }
    std::string bytes;
    bool found = false;
    // The first readable copy wins; a miss is normal here, so no error is reported.
    for (const char* earlier : identity::kEarlierIds)
        if (!found) found = readRegularFile(dataFolder() + "/" + earlier + "/" + name, bytes);
    if (!found && !readRegularFile(shipped, bytes, 64 << 20, error)) return false;
    // Another copy of the program may have made it meanwhile: that one is kept.
    FileError failed;
    if (writeFileWhole(path, bytes, Existing::Keep, &failed) || failed.code == EEXIST) return true;
    if (error) *error = failed;
    return false;
}

}  // namespace platform
