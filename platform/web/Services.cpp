// SPDX-License-Identifier: GPL-3.0-or-later
#include "Services.h"

#include <emscripten.h>
#include <sys/stat.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <vector>

#include "Dom.h"
#include "platform/toolkit/Desktop.h"

// The bodies are JavaScript, which the C++ formatter would break.
// clang-format off
EM_JS(char*, js_storageGet, (const char* key), {
    const text = Brivanto.host.storageGet(UTF8ToString(key));
    if (text === null) return 0;
    const size = lengthBytesUTF8(text) + 1;
    const p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
});
EM_JS(int, js_storageSet, (const char* key, const char* value),
      { return Brivanto.host.storageSet(UTF8ToString(key), UTF8ToString(value)) ? 1 : 0; });
EM_JS(int, js_storageRemove, (const char* key), { return Brivanto.host.storageRemove(UTF8ToString(key)) ? 1 : 0; });
EM_JS(void, js_storageFailed, (), { Brivanto.host.storageFailed(); });
EM_JS(char*, js_pageKey, (const char* base), {
    const text = Brivanto.host.pageKey(UTF8ToString(base));
    const size = lengthBytesUTF8(text) + 1;
    const p = _malloc(size);
    stringToUTF8(text, p, size);
    return p;
});
EM_JS(void, js_watchStorage, (const char* path, const char* key),
      { Brivanto.host.watchStorage(UTF8ToString(path), UTF8ToString(key)); });
EM_JS(void, js_keepAside, (const char* key, const char* value),
      { Brivanto.host.keepAside(UTF8ToString(key), UTF8ToString(value)); });
EM_JS(void, js_adoptShared, (const char* oldKey, const char* key),
      { Brivanto.host.adoptShared(UTF8ToString(oldKey), UTF8ToString(key)); });
EM_JS(void, js_offerDownload, (const char* path), { Brivanto.host.offerDownload(UTF8ToString(path)); });
EM_JS(void, js_openNotes, (const char* path, const char* key), { Brivanto.host.openNotes(UTF8ToString(path), UTF8ToString(key)); });
// clang-format on

namespace platform::web {

namespace {

// What a stored file looks like: our marker, then the file's bytes in
// base64, so that any byte survives the storage's strings.
constexpr const char* kMarker = "brivanto-file-1:";

// A character's place here is its six-bit value; base64Value is the inverse, so the two have to
// change together.
const char* const kAlphabet = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";

// Three bytes become four characters of six bits each, and a shorter rest is filled up with '='.
// The single byte 'M' (0x4D) gives v = 0x4D0000, whose top two groups are 19 and 16: "TQ==".
std::string toBase64(const std::string& bytes) {
    std::string out;
    std::size_t i = 0;
    // Written as i + 2 < size because size() - 2 would wrap round to a huge number for fewer than
    // two bytes.
    for (; i + 2 < bytes.size(); i += 3) {
        const unsigned v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8) | uint8_t(bytes[i + 2]);
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], kAlphabet[v & 63]};
    }
    if (i + 1 == bytes.size()) {
        const unsigned v = uint8_t(bytes[i]) << 16;
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], '=', '='};
    } else if (i + 2 == bytes.size()) {
        const unsigned v = (uint8_t(bytes[i]) << 16) | (uint8_t(bytes[i + 1]) << 8);
        out += {kAlphabet[v >> 18], kAlphabet[(v >> 12) & 63], kAlphabet[(v >> 6) & 63], '='};
    }
    return out;
}

int base64Value(char c) {
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
}

// False for anything that is not whole base64.
bool fromBase64(const std::string& text, std::string& bytes) {
    // Empty text passes and gives no bytes, so an entry of the marker alone is an empty file.
    if (text.size() % 4 != 0) return false;
    bytes.clear();
    for (std::size_t i = 0; i < text.size(); i += 4) {
        int v[4];
        int pad = 0;
        for (int k = 0; k < 4; ++k) {
            const char c = text[i + k];
            // Padding counts only in the last two places of the last group. Once one '=' was seen,
            // any other character fails in the branch below: "TQ=A" is refused.
            if (c == '=' && i + 4 == text.size() && k >= 2) {
                v[k] = 0;
                ++pad;
            } else if (pad || (v[k] = base64Value(c)) < 0) {
                return false;
            }
        }
        const unsigned n = (v[0] << 18) | (v[1] << 12) | (v[2] << 6) | v[3];
        bytes += char(n >> 16);
        // Each '=' stands for one byte fewer: two leave only the top byte, one leaves the top two.
        if (pad < 2) bytes += char((n >> 8) & 255);
        if (pad < 1) bytes += char(n & 255);
    }
    return true;
}

// One mirrored file. `exists` and `bytes` are the state syncStorage compares the file with, to
// tell whether it changed.
struct Kept {
    std::string path, key;
    bool exists = false;
    std::string bytes;  // as last stored
};
std::vector<Kept>& kept() {
    static std::vector<Kept> k;
    return k;
}
// Only keeps the notice from being repeated; syncStorage goes on trying to store later changes.
bool storageBroken = false;

void storageFailedOnce() {
    if (storageBroken) return;
    storageBroken = true;
    js_storageFailed();
}

bool writeWholeFile(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    return static_cast<bool>(out);
}

std::string clipboard;

}  // namespace

bool readWholeFile(const std::string& path, std::string& bytes) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
    // In one read of the size the file has (a font is hundreds of kilobytes).
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    bytes.resize(static_cast<std::size_t>(st.st_size));
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    return !in.bad();
}

std::optional<std::string> storageEntry(const std::string& key) {
    char* stored = js_storageGet(key.c_str());
    if (!stored) return std::nullopt;
    std::string text(stored);
    std::free(stored);
    return text;
}

bool setStorageEntry(const std::string& key, const std::string& value) {
    const bool stored = js_storageSet(key.c_str(), value.c_str());
    if (!stored) storageFailedOnce();
    return stored;
}

void keepInStorage(const std::string& path, const std::string& key, bool followOtherTabs) {
    Kept k{path, key, false, {}};
    if (const auto stored = storageEntry(key)) {
        const std::string& text = *stored;
        std::string bytes;
        const std::size_t marker = std::char_traits<char>::length(kMarker);
        if (text.compare(0, marker, kMarker) == 0 && fromBase64(text.substr(marker), bytes) &&
            writeWholeFile(path, bytes)) {
            k.exists = true;
            k.bytes = bytes;
        } else {
            // Another program's value, or ours damaged: kept aside before
            // the first change replaces it.
            js_keepAside(key.c_str(), text.c_str());
        }
    }
    // What is there now (a shipped file, or nothing) counts as stored when
    // the entry was missing or foreign: only a change is written.
    if (!k.exists) k.exists = readWholeFile(path, k.bytes);
    kept().push_back(std::move(k));
    if (followOtherTabs) js_watchStorage(path.c_str(), key.c_str());
}

std::string pageKey(const std::string& base) {
    char* key = js_pageKey(base.c_str());
    std::string text(key);
    std::free(key);
    return text;
}

void adoptSharedEntry(const std::string& oldKey, const std::string& key) {
    js_adoptShared(oldKey.c_str(), key.c_str());
}

void syncStorage() {
    for (Kept& k : kept()) {
        std::string bytes;
        const bool exists = readWholeFile(k.path, bytes);
        // Nothing to do when the file is missing as before, or there with the same bytes.
        if (exists == k.exists && (!exists || bytes == k.bytes)) continue;
        const bool stored = exists ? js_storageSet(k.key.c_str(), (kMarker + toBase64(bytes)).c_str())
                                   : js_storageRemove(k.key.c_str());
        if (!stored) storageFailedOnce();
        // The new state is taken over even when storing failed, so the same contents are not tried
        // again at every call, only the next change.
        k.exists = exists;
        k.bytes = std::move(bytes);
    }
}

void offerDownload(const std::string& path) { js_offerDownload(path.c_str()); }
void openNotes(const std::string& path, const std::string& key) { js_openNotes(path.c_str(), key.c_str()); }

void installServices(std::function<void()> quit) {
    Desktop& d = desktop();
    d.messageBox = [](const std::string& text, const std::string& title) { dom::messageBox(text, title); };
    d.clipboardClear = [] { clipboard.clear(); };
    d.clipboardSetText = [](const std::string& text) {
        clipboard = text;
        dom::setClipboard(text);
    };
    // Pasting reads the copy kept here, so text copied outside the program does not show up.
    d.clipboardText = [] { return clipboard; };
    d.setPointer = [](Pointer p) { dom::setBusy(static_cast<int>(p)); };
    d.quit = std::move(quit);
}

}  // namespace platform::web
