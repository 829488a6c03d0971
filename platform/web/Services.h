// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <optional>
#include <string>

namespace platform::web {

// The desktop services the browser way: message boxes and the notes panel in
// the page, the clipboard kept here (and offered to the browser's), the
// pointer shape of the page, documents offered as downloads.
// `quit` is what ending a program does in the page.
void installServices(std::function<void()> quit);

// A file that lives on between visits, mirrored in the browser's local
// storage under `key`: read from there now (an entry that is not one of
// ours is kept aside under the key with ".copia" and the file starts as it
// would be without it), written back whenever it changes (syncStorage, after
// every event), and, with `followOtherTabs`, taken in when another tab of
// the page changes it (the pupil's notes). When
// the storage is full or disabled, the programs go on and the page says once
// that nothing can be kept.
void keepInStorage(const std::string& path, const std::string& key, bool followOtherTabs = false);
void syncStorage();
// The value an older page kept under a key shared by every page, kept aside
// for this page's entry (offered as a download, never read into it), once.
void adoptSharedEntry(const std::string& oldKey, const std::string& key);
// `base` made a key of this page alone (its file or its site), for what
// belongs to the pupil who uses it and not to every local page.
std::string pageKey(const std::string& base);

// One entry of the browser's local storage: empty when there is none (or no
// storage); a write that the storage refuses returns false and is said once.
std::optional<std::string> storageEntry(const std::string& key);
bool setStorageEntry(const std::string& key, const std::string& value);

// Offers a file of the program's file system as a download of the same bytes.
void offerDownload(const std::string& path);
// Shows a text file in the page's notes panel, where the pupil writes in it;
// each change goes to the file and to local storage under `key`.
void openNotes(const std::string& path, const std::string& key);

// The bytes of a file, or nothing when it cannot be read.
bool readWholeFile(const std::string& path, std::string& bytes);

}  // namespace platform::web
