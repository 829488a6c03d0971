#pragma once
#include <functional>
#include <string>

namespace platform {

// Starts a program by path in a window of its own, without a shell and
// without waiting. On failure `error` gets the system's description.
bool startProgram(const std::string& path, std::string* error = nullptr);

// Opens a document with the application registered for it. A missing file
// or a refusal of the desktop is a failure.
bool openDocument(const std::string& path);

// Replaces the desktop's opener (tests; null restores the real one). The
// opener is called only for files that exist.
void setDocumentOpener(std::function<bool(const std::string& path)> opener);

// The per-user folder for files that live as long as a session: the
// session's runtime folder ($XDG_RUNTIME_DIR) when it is set and private,
// else "brivanto" in the user's cache folder, created with mode 0700. Never a
// folder that other users can write to; empty when no such folder can be had.
std::string userRuntimeFolder();

// Sets $XDG_RUNTIME_DIR to userRuntimeFolder() when it does not name a
// private folder. Called first thing in main(): the toolkit looks up the
// runtime folder while it starts and would otherwise make one under /tmp; the
// programs started from here inherit the same folder.
void ensureRuntimeFolder();

// The path of the calibration file that the launcher writes and the
// simulator reads: "Optim_boles.txt" in the user's runtime folder, the same
// for both programs.
std::string calibrationFilePath();

// The current working folder with a trailing separator.
std::string currentFolder();

}  // namespace platform
