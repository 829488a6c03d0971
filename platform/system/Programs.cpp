// SPDX-License-Identifier: GPL-3.0-or-later
#include "Programs.h"

#include "Folders.h"
#include "PathSeparator.h"
#include "TextFile.h"
#include "platform/system/Identity.h"

#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdlib>

namespace platform {

namespace {

// Without a desktop nothing can be started nor shown.
bool noStart(const std::string&, std::string* error) {
    if (error) *error = kNoProgramStarter;
    return false;
}

void noOpen(const std::string&, OpenFailed failed) {
    if (failed) failed();
}

ProgramStarter& defaultStarter() {
    static ProgramStarter s = noStart;
    return s;
}

ProgramStarter& starter() {
    static ProgramStarter s = noStart;
    return s;
}

DocumentOpener& defaultOpener() {
    static DocumentOpener o = noOpen;
    return o;
}

DocumentOpener& opener() {
    static DocumentOpener o = noOpen;
    return o;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// A folder only this user can enter: a directory (not a link to one) that the
// user owns, with no rights for group or others.
bool isPrivateFolder(const std::string& path) {
    struct stat st {};
    return lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

std::string parentOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

bool isDir(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

// Creates `path` (and any missing parents) with mode 0700, as the desktop's
// base-directory rules ask of folders a program makes under the user's home.
bool makePrivateFolder(const std::string& path) {
    const std::string parent = parentOf(path);
    if (parent != path && !isDir(parent) && !makePrivateFolder(parent)) return false;
    return ::mkdir(path.c_str(), 0700) == 0 || errno == EEXIST;
}

std::string runtimeVariable() {
    const char* v = std::getenv("XDG_RUNTIME_DIR");
    return v ? std::string(v) : std::string();
}

}  // namespace

bool startProgram(const std::string& path, std::string* error) { return starter()(path, error); }

int programFileProblem(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return errno == ENOENT || errno == ENOTDIR ? ENOENT : errno;
    if (S_ISDIR(st.st_mode)) return EISDIR;
    if (!S_ISREG(st.st_mode) || ::access(path.c_str(), X_OK) != 0) return EACCES;
    return 0;
}

void setProgramStarter(ProgramStarter s) { starter() = s ? std::move(s) : defaultStarter(); }

void setDefaultProgramStarter(ProgramStarter s) {
    defaultStarter() = s ? std::move(s) : ProgramStarter(noStart);
    starter() = defaultStarter();
}

bool openDocument(const std::string& path, OpenFailed failed) {
    if (!isRegularFile(path)) return false;
    opener()(path, std::move(failed));
    return true;
}

void setDocumentOpener(DocumentOpener o) { opener() = o ? std::move(o) : defaultOpener(); }

void setDefaultDocumentOpener(DocumentOpener o) {
    defaultOpener() = o ? std::move(o) : DocumentOpener(noOpen);
    opener() = defaultOpener();
}

std::string userRuntimeFolder() {
    // The session's runtime folder when there is a usable one. Without it the
    // toolkit would fall back to a folder under /tmp, whose name anybody can
    // take first; the user's own cache folder is private and always there.
    std::string runtime = runtimeVariable();
    if (!runtime.empty() && runtime[0] == '/' && isPrivateFolder(runtime)) return runtime;
    std::string folder = cacheFolder() + "/" + identity::kId;
    if (!makePrivateFolder(folder)) return {};
    struct stat st {};
    if (lstat(folder.c_str(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return {};
    if ((st.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) return {};
    return folder;
}

void ensureRuntimeFolder() {
    const std::string runtime = runtimeVariable();
    if (!runtime.empty() && runtime[0] == '/' && isPrivateFolder(runtime)) return;
    const std::string folder = userRuntimeFolder();
    if (!folder.empty()) ::setenv("XDG_RUNTIME_DIR", folder.c_str(), 1);
}

std::string calibrationFilePath() {
    const std::string folder = userRuntimeFolder();
    // No private folder to be had: a path that cannot be opened, so the
    // launcher's write fails and the simulator starts with its default.
    if (folder.empty()) return std::string("/nonexistent/") + identity::kId + "/" + kCalibrationFileName;
    std::string path = folder + "/" + kCalibrationFileName;
    struct stat st {};
    if (folder == cacheFolder() + "/" + identity::kId && ::lstat(path.c_str(), &st) != 0) {
        for (const char* earlier : identity::kEarlierIds) {
            std::string bytes;
            if (!readRegularFile(cacheFolder() + "/" + earlier + "/" + kCalibrationFileName, bytes, 4096)) continue;
            writeFileWhole(path, bytes, Existing::Keep);
            break;
        }
    }
    return path;
}

std::string currentFolder() {
    std::string folder;
    if (char* cwd = ::getcwd(nullptr, 0)) {
        folder = cleanPath(cwd);
        std::free(cwd);
    }
    if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
    return folder;
}

}  // namespace platform
