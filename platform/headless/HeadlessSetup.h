// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the headless runners share besides their dump: the checks of numbers
// and screen sizes in their arguments, the offscreen screen they run on, the
// lookup of menu items by name or caption and the writing of their output.
#include <cstdint>
#include <optional>
#include <string>

#include "platform/toolkit/Menu.h"

namespace headless {

// A decimal integer from `lo` to `hi`: an optional minus sign and digits, nothing else.
std::optional<long long> integer(const std::string& text, long long lo, long long hi);

// A count of a command, from 0 to kMaxCount; `def` when the text is empty.
constexpr long kMaxCount = 1000000;
bool count(const std::string& text, long def, long& n);

// A seed of the random generator, from 0 to 4294967295.
std::optional<uint32_t> seedValue(const std::string& text);

// The values of --seed and --screen: an empty text, or the reason they are wrong.
std::string seedOption(const std::string& value, uint32_t& seed);
std::string screenOption(const std::string& value, int& width, int& height);

// The step of a "clock +MS" command, in seconds.
std::optional<double> clockStep(const std::string& args);

std::string trim(const std::string& s);

// A runner's help text with its name in place of the "%s" of its usage line.
std::string helpText(const char* text, const std::string& me);
std::string withoutAmpersand(const std::string& s);

// The screen sizes a runner accepts, in pixels.
constexpr int kMinWidth = 640, kMinHeight = 480, kMaxWidth = 7680, kMaxHeight = 4320;
// "WIDTHxHEIGHT" inside those bounds; false leaves the sizes as they were.
bool parseScreen(const std::string& text, int& width, int& height);

// Writes the offscreen platform's configuration for one screen of that size
// at 96 dots per inch to a new private file in the temporary folder, named
// `prefix` and six random characters (mkstemp), so no link laid there can
// redirect the write. Returns its path; empty when it cannot be written.
std::string writeScreenConfig(const std::string& prefix, int width, int height);

// Writes `text` to the file at `path`, or to standard output when `path` is
// empty; false when the file cannot be written.
bool writeOutput(const std::string& text, const std::string& path);

// The menu item under `root` (itself included) of that name or caption without the "&".
platform::MenuItem* findMenuItem(platform::MenuItem& root, const std::string& name);

}  // namespace headless
