// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileChooser.h"

namespace platform {

namespace {

FileChooser& chooserInPlace() {
    static FileChooser chooser;
    return chooser;
}

}  // namespace

void setFileChooser(FileChooser chooser) { chooserInPlace() = std::move(chooser); }

bool hasFileChooser() { return static_cast<bool>(chooserInPlace()); }

std::optional<std::string> chooseFileToOpen(const FileToOpen& request) {
    if (!chooserInPlace()) return std::nullopt;
    return chooserInPlace()(request);
}

}  // namespace platform
