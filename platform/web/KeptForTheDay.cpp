// SPDX-License-Identifier: GPL-3.0-or-later
#include "KeptForTheDay.h"

#include <emscripten.h>

#include <cstdlib>

#include "Services.h"

// The page's address without query or fragment and the local calendar day,
// one line each. The body is JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(char*, js_pageAndDay, (), {
    const now = new Date();
    const text = location.href.split(/[?#]/)[0] + '\n' + now.getFullYear() + '-' + (now.getMonth() + 1) + '-' + now.getDate();
    const size = lengthBytesUTF8(text) + 1;
    const p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
});
// clang-format on

namespace platform::web {

namespace {

// What an entry starts with: our marker, the page and the day, each line ended.
std::string stampOfToday() {
    char* text = js_pageAndDay();
    std::string stamp = std::string("brivanto-dia-1\n") + text + "\n";
    std::free(text);
    return stamp;
}

}  // namespace

std::optional<std::string> keptForToday(const std::string& key) {
    const auto entry = storageEntry(key);
    const std::string stamp = stampOfToday();
    if (!entry || entry->compare(0, stamp.size(), stamp) != 0) return std::nullopt;
    return entry->substr(stamp.size());
}

void keepForToday(const std::string& key, const std::string& value) { setStorageEntry(key, stampOfToday() + value); }

}  // namespace platform::web
