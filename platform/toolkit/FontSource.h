// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "FileBytes.h"

namespace platform {

// Where the bytes of the font files come from, by file name
// ("LiberationSans-Regular.ttf"); an empty answer means the file is missing.
// By default the system's font folders are searched; a front end without them
// (the browser) hands the bytes it carries instead.
using FontSource = std::function<std::vector<unsigned char>(const std::string& file)>;

// Replaces the source (nullptr: the system's font folders again) and forgets
// every face loaded so far.
void setFontSource(FontSource source);
// A font file's bytes from the source: the system's files are mapped, not
// read whole, so only the tables and glyphs looked at take memory.
FileBytes readFontFile(const std::string& file);

// The system's font folders: the Liberation, DejaVu and URW folders of
// /usr/share/fonts.
std::vector<unsigned char> systemFontFile(const std::string& file);
FileBytes mappedSystemFontFile(const std::string& file);

// Every file the faces may ask for, for a front end that carries them.
const std::vector<std::string>& fontFileNames();

}  // namespace platform
