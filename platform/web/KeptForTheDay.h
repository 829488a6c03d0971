// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <optional>
#include <string>

namespace platform::web {

// A text the page keeps in the browser's local storage for the rest of the
// local day, for this page alone: the entry under `key` records the page's
// address (without query or fragment, as pages opened from disk share one
// storage) and the day it was kept. Another page's entry, yesterday's, or one
// that is not ours counts as none.
std::optional<std::string> keptForToday(const std::string& key);
// Keeps `value` under `key` for today; a storage that refuses it keeps nothing.
void keepForToday(const std::string& key, const std::string& value);

}  // namespace platform::web
