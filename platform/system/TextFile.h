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

// Writes one value per line, each ended by CR LF, into a new file that then
// replaces `path`, so that a reader never sees half a file. A link at `path`
// is replaced, not followed: the file it points to stays as it was. False on
// failure.
bool writeLines(const std::string& path, const std::vector<std::string>& lines);

// Deletes a file; a file that is not there counts as deleted.
bool deleteFile(const std::string& path);

bool fileExists(const std::string& path);

}  // namespace platform
