// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The file chooser on Qt: the toolkit's own dialog, modal over the active
// window, with its captions in Catalan whatever translations are installed.
#include <optional>
#include <string>

#include "platform/system/FileChooser.h"

namespace platform::desktop {

std::optional<std::string> chooseWithDialog(const FileToOpen& request);

}  // namespace platform::desktop
