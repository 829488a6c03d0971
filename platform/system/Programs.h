// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

namespace platform {

// Starts a program by path in a window of its own, without a shell and
// without waiting. On failure `error` gets the system's description.
bool startProgram(const std::string& path, std::string* error = nullptr);

// Why the program at `path` cannot be started, as far as the file tells
// before any start: ENOENT when it is missing, EISDIR when a folder is in
// its place, EACCES when it is not a regular file this user may execute;
// 0 when it looks startable.
int programFileProblem(const std::string& path);

// What starting a program does: the desktop's start (platform/desktop
// installs it), or a stand-in that the headless runners and tests put in its
// place to see the requests without a process being started. It answers as
// startProgram does.
using ProgramStarter = std::function<bool(const std::string& path, std::string* error)>;
// Replaces the starter; null puts back the system's (the default).
void setProgramStarter(ProgramStarter starter);
// Makes `starter` the system's start and puts it in place: platform/desktop
// installs its own. Null makes it the one without a desktop, which starts
// nothing and says so in `error`.
void setDefaultProgramStarter(ProgramStarter starter);
inline const char* const kNoProgramStarter = "no desktop to start programs on";

// What is told when the desktop could not open a document after all.
using OpenFailed = std::function<void()>;

// Opens a document with the application registered for its type, without
// waiting. False at once, and nothing started, when `path` is not a regular
// file. Otherwise the desktop's opener runs on its own: the window goes on,
// and when the opener ends saying that no application took the file (or
// cannot be started at all), `failed` is called from the event loop.
bool openDocument(const std::string& path, OpenFailed failed = {});

// The desktop's opener: hands an existing file to the desktop and calls
// `failed` (at once or later) when that does not work.
using DocumentOpener = std::function<void(const std::string& path, OpenFailed failed)>;
// Replaces the desktop's opener (runners and tests put their stand-ins);
// null puts back the default. The opener is called only for regular files.
void setDocumentOpener(DocumentOpener opener);
// Makes `opener` the default and puts it in place: platform/desktop installs
// the real one. Null makes it the one without a desktop, which calls
// `failed` at once.
void setDefaultDocumentOpener(DocumentOpener opener);

// The program the real opener runs with the document's absolute path as its
// one argument: "xdg-open" on Linux, found through PATH.
inline const char* const kDesktopOpener = "xdg-open";

// The per-user folder for files that live as long as a session: the
// session's runtime folder ($XDG_RUNTIME_DIR) when it is set and private,
// else the program's id (identity::kId) in the user's cache folder, created
// with mode 0700. Never a folder that other users can write to; empty when
// no such folder can be had.
std::string userRuntimeFolder();

// Sets $XDG_RUNTIME_DIR to userRuntimeFolder() when it does not name a
// private folder. Called first thing in main(): the toolkit looks up the
// runtime folder while it starts and would otherwise make one under /tmp; the
// programs started from here inherit the same folder.
void ensureRuntimeFolder();

// The path of the calibration file that the launcher writes and the
// simulator reads: "Optim_boles.txt" in the user's runtime folder, the same
// for both programs. When that folder is the one in the cache and has no
// such file, the file of a folder named by an earlier id is copied into it
// once, so that a calibration made before the rename is kept.
std::string calibrationFilePath();
inline const char* const kCalibrationFileName = "Optim_boles.txt";

// The current working folder with a trailing separator.
std::string currentFolder();

}  // namespace platform
