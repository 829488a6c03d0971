// SPDX-License-Identifier: GPL-3.0-or-later
#include "FileBytes.h"

#include <fstream>

#if defined(__unix__) && !defined(__EMSCRIPTEN__)
#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>
#define BRIVANTO_MAPS_FILES 1
#endif

namespace platform {

namespace {

#ifdef BRIVANTO_MAPS_FILES
// The mapping lives until its last handle goes; the descriptor is closed at once.
std::shared_ptr<const void> mapWhole(const std::string& path, std::size_t& size) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return nullptr;
    struct stat st {};
    void* at = MAP_FAILED;
    // Only a regular file: a pipe or a device in its place would be waited on.
    if (::fstat(fd, &st) == 0 && S_ISREG(st.st_mode) && st.st_size > 0) {
        size = static_cast<std::size_t>(st.st_size);
        at = ::mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
    }
    ::close(fd);
    if (at == MAP_FAILED) return nullptr;
    return std::shared_ptr<const void>(at, [size](const void* p) { ::munmap(const_cast<void*>(p), size); });
}

#else
// Where nothing is mapped: the file read in one go of its size.
std::shared_ptr<const void> readWhole(const std::string& path, std::size_t& size) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return nullptr;
    const std::streamoff length = in.tellg();
    if (length <= 0) return nullptr;
    auto bytes = std::make_shared<std::vector<unsigned char>>(static_cast<std::size_t>(length));
    in.seekg(0);
    in.read(reinterpret_cast<char*>(bytes->data()), length);
    bytes->resize(static_cast<std::size_t>(in.gcount()));
    size = bytes->size();
    if (size == 0) return nullptr;
    return std::shared_ptr<const void>(bytes, bytes->data());
}
#endif

}  // namespace

FileBytes FileBytes::map(const std::string& path) {
    FileBytes f;
    std::size_t size = 0;
#ifdef BRIVANTO_MAPS_FILES
    f.owner_ = mapWhole(path, size);
#else
    f.owner_ = readWhole(path, size);
#endif
    if (!f.owner_) return {};
    f.data_ = static_cast<const unsigned char*>(f.owner_.get());
    f.size_ = size;
    return f;
}

}  // namespace platform

namespace platform {

FileBytes FileBytes::hold(std::vector<unsigned char> bytes) {
    if (bytes.empty()) return {};
    FileBytes f;
    auto held = std::make_shared<std::vector<unsigned char>>(std::move(bytes));
    f.data_ = held->data();
    f.size_ = held->size();
    f.owner_ = std::move(held);
    return f;
}

}  // namespace platform
