#pragma once
// What the headless runners share besides their dump: the checks of numbers
// and screen sizes in their arguments, the offscreen screen they run on and
// the lookup of menu items by name or caption.
#include <optional>
#include <string>

#include "platform/model/Menu.h"

namespace headless {

// A decimal integer from `lo` to `hi`: an optional minus sign and digits, nothing else.
std::optional<long long> integer(const std::string& text, long long lo, long long hi);

std::string trim(const std::string& s);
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

// The menu item under `root` (itself included) of that name or caption without the "&".
platform::MenuItem* findMenuItem(platform::MenuItem& root, const std::string& name);

}  // namespace headless
