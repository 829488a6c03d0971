// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// The bytes of a file, read-only, for as long as any copy of the handle
// lives. Where the system can, a file is mapped rather than read: only the
// pages looked at are brought into memory, and processes reading the same
// file share them.
class FileBytes {
public:
    FileBytes() = default;
    // Empty when the path is not a regular file, is empty or cannot be read.
    static FileBytes map(const std::string& path);
    // Bytes already in memory (a front end that carries its files).
    static FileBytes hold(std::vector<unsigned char> bytes);

    const unsigned char* data() const { return data_; }
    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }

private:
    std::shared_ptr<const void> owner_;
    const unsigned char* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace platform
