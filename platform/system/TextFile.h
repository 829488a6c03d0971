// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>
#include <vector>

namespace platform {

// Reads a text file item by item as sequential input does: leading blanks are
// skipped; an item ends at a comma or a line end; a quoted item runs to its
// closing quote; trailing blanks are dropped.
class SequentialInput {
public:
    // Takes at most `maxBytes` of the file. False when it cannot be opened or
    // is not a regular file (a folder, a FIFO, a device), which is not waited
    // for nor read.
    bool open(const std::string& path, std::size_t maxBytes = kDefaultMaxBytes);
    static constexpr std::size_t kDefaultMaxBytes = 1 << 20;
    // False at the end of the file (no item left) or when nothing is open.
    bool readItem(std::string& item);
    void close();

private:
    std::string content_;
    std::size_t pos_ = 0;
    bool open_ = false;
};

// Why a file could not be read or written: the system's error number and
// the file or folder it concerns.
struct FileError {
    int code = 0;
    std::string path;
};

// Whether a whole write may take the place of a file already at its path.
enum class Existing { Replace, Keep };

// Writes `bytes` whole or not at all: into a hidden temporary file beside
// `path` (".NAME.XXXXXXXX.tmp", in the same folder), flushed to the disk,
// then renamed to `path`. With Existing::Keep a file already at `path` makes
// the write fail with EEXIST and stays untouched; with Replace it is replaced
// only once the new file is whole, and a link there is replaced, not
// followed. On any failure (a full disk, no permission, a folder in the way)
// nothing is left under `path` but what was there before, the temporary file
// is removed, and `error` says what failed.
bool writeFileWhole(const std::string& path, const std::string& bytes, Existing existing, FileError* error = nullptr);

// Reads a whole file of at most `maxBytes`: false, with the reason in
// `error`, when it is missing, larger, or not a regular file (a folder, a
// pipe, a device), which is then neither waited for nor read.
bool readRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes = 64 << 20,
                     FileError* error = nullptr);

// Writes one value per line, each ended by CR LF, as writeFileWhole does
// (replacing the file at `path`), so that a reader never sees half a file.
bool writeLines(const std::string& path, const std::vector<std::string>& lines, FileError* error = nullptr);

// Deletes a file; a file that is not there counts as deleted.
bool deleteFile(const std::string& path);

bool fileExists(const std::string& path);

}  // namespace platform
