// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <random>

namespace platform {

bool SequentialInput::open(const std::string& path, std::size_t maxBytes) {
    close();
    // Not blocking: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return false;
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // Read to the end or to the limit; the size the system reports is not trusted.
    std::size_t got = 0;
    while (got < maxBytes) {
        content_.resize(std::min(maxBytes, got + 4096));
        const ssize_t n = ::read(fd, content_.data() + got, content_.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        got += static_cast<std::size_t>(n);
    }
    ::close(fd);
    content_.resize(got);
    pos_ = 0;
    open_ = true;
    return true;
}

void SequentialInput::close() {
    open_ = false;
    content_.clear();
    pos_ = 0;
}

bool SequentialInput::readItem(std::string& item) {
    if (!open_) return false;
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    const auto lineEnd = [](char c) { return c == '\r' || c == '\n'; };
    // Skip blanks and empty lines before the item.
    while (pos_ < content_.size() && (blank(content_[pos_]) || lineEnd(content_[pos_]))) ++pos_;
    if (pos_ >= content_.size()) return false;

    std::string value;
    if (content_[pos_] == '"') {
        const std::size_t close = content_.find('"', pos_ + 1);
        const std::size_t end = close == std::string::npos ? content_.size() : close;
        value = content_.substr(pos_ + 1, end - pos_ - 1);
        pos_ = close == std::string::npos ? content_.size() : close + 1;
        while (pos_ < content_.size() && blank(content_[pos_])) ++pos_;
    } else {
        const std::size_t start = pos_;
        while (pos_ < content_.size() && content_[pos_] != ',' && !lineEnd(content_[pos_])) ++pos_;
        value = content_.substr(start, pos_ - start);
        while (!value.empty() && blank(value.back())) value.pop_back();
    }
    // Consume the delimiter: a comma, or one line end (CR LF counts as one).
    if (pos_ < content_.size() && content_[pos_] == ',') {
        ++pos_;
    } else if (pos_ < content_.size() && content_[pos_] == '\r') {
        ++pos_;
        if (pos_ < content_.size() && content_[pos_] == '\n') ++pos_;
    } else if (pos_ < content_.size() && content_[pos_] == '\n') {
        ++pos_;
    }
    item = std::move(value);
    return true;
}

namespace {

bool fail(FileError* error, const std::string& path, int code) {
    if (error) *error = {code, path};
    return false;
}

std::string folderOf(const std::string& path) {
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

// A new hidden file beside `path` of a name nobody else uses, created here
// (never through a link); its descriptor and name, or -1 with errno set.
int createBeside(const std::string& path, std::string& name) {
    static std::mt19937_64 names{std::random_device{}()};
    const std::size_t slash = path.rfind('/');
    const std::string folder = slash == std::string::npos ? "" : path.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? path : path.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[32];
        std::snprintf(suffix, sizeof suffix, ".%08llx.tmp", static_cast<unsigned long long>(names() & 0xffffffffu));
        name = folder + "." + base + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

bool writeAll(int fd, const std::string& bytes) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// What link() answers on a file system that has no hard links at all.
bool noHardLinks(int code) { return code == EMLINK || code == EPERM || code == ENOSYS || code == EOPNOTSUPP; }

// Puts `temporary` at `path`: over what is there, or only where nothing is.
int renameInto(const std::string& temporary, const std::string& path, Existing existing) {
    if (existing == Existing::Replace) return std::rename(temporary.c_str(), path.c_str());
#ifdef RENAME_NOREPLACE
    if (::renameat2(AT_FDCWD, temporary.c_str(), AT_FDCWD, path.c_str(), RENAME_NOREPLACE) == 0) return 0;
    if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
    // A file system without the exclusive rename: a new link fails where a name is taken.
    if (::link(temporary.c_str(), path.c_str()) == 0) {
        ::unlink(temporary.c_str());
        return 0;
    }
    if (!noHardLinks(errno)) return -1;
    // Nor hard links (a FAT disk, the browser's file system): the name is
    // taken only if it is free just before, which only another program
    // writing the same name in the same instant could defeat.
    struct stat st {};
    if (::lstat(path.c_str(), &st) == 0) {
        errno = EEXIST;
        return -1;
    }
    return std::rename(temporary.c_str(), path.c_str());
}

}  // namespace

bool writeFileWhole(const std::string& path, const std::string& bytes, Existing existing, FileError* error) {
    struct stat st {};
    if (existing == Existing::Keep && ::lstat(path.c_str(), &st) == 0) return fail(error, path, EEXIST);
    if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode)) return fail(error, path, EISDIR);
    std::string temporary;
    const int fd = createBeside(path, temporary);
    if (fd < 0) return fail(error, folderOf(path), errno);
    const bool written = writeAll(fd, bytes) && ::fsync(fd) == 0;
    int code = written ? 0 : errno;
    if (::close(fd) != 0 && code == 0) code = errno;
    if (code == 0 && renameInto(temporary, path, existing) != 0) code = errno;
    if (code != 0) {
        ::unlink(temporary.c_str());
        return fail(error, code == EEXIST || code == EISDIR ? path : folderOf(path), code);
    }
    // The new name itself reaches the disk with its folder.
    const int dir = ::open(folderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

bool readRegularFile(const std::string& path, std::string& bytes, std::size_t maxBytes, FileError* error) {
    // Not blocking: opening a FIFO for reading would wait for a writer.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) return fail(error, path, errno);
    struct stat st {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return fail(error, path, S_ISDIR(st.st_mode) ? EISDIR : ENOENT);
    }
    bytes.clear();
    char buffer[65536];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            const int code = errno;
            ::close(fd);
            return fail(error, path, code);
        }
        if (n == 0) break;
        if (bytes.size() + static_cast<std::size_t>(n) > maxBytes) {
            ::close(fd);
            return fail(error, path, EFBIG);
        }
        bytes.append(buffer, static_cast<std::size_t>(n));
    }
    ::close(fd);
    return true;
}

bool writeLines(const std::string& path, const std::vector<std::string>& lines, FileError* error) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    return writeFileWhole(path, bytes, Existing::Replace, error);
}

bool deleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
