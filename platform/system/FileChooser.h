// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Asking the user for a file to open: the desktop's chooser (platform/desktop
// installs it), or a stand-in that the tests put in its place. Without one,
// as in the headless runners, no file is ever chosen.
#include <functional>
#include <optional>
#include <string>

namespace platform {

// What the chooser shows: its title, the name of the files it lists and
// their pattern ("*.brivanto"), and the folder it starts in (the user's home
// when empty or missing).
struct FileToOpen {
    std::string caption;
    std::string filterName;
    std::string pattern;
    std::string folder;
};

// Answers the chosen file's path, or nothing when the user cancelled.
using FileChooser = std::function<std::optional<std::string>(const FileToOpen& request)>;

// Puts `chooser` in place; null leaves none.
void setFileChooser(FileChooser chooser);
bool hasFileChooser();

// Asks the chooser in place; nothing when there is none or the user cancelled.
std::optional<std::string> chooseFileToOpen(const FileToOpen& request);

}  // namespace platform
