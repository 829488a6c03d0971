#include "TextFile.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <random>
#include <sys/stat.h>
#include <unistd.h>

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

// A new file beside `path` of a name nobody else uses, created here (never
// through a link); its descriptor and name, or -1.
int createBeside(const std::string& path, std::string& name) {
    static std::mt19937_64 names{std::random_device{}()};
    for (int attempt = 0; attempt < 100; ++attempt) {
        char suffix[24];
        std::snprintf(suffix, sizeof suffix, ".%016llx", static_cast<unsigned long long>(names()));
        name = path + suffix;
        const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
    std::string bytes;
    for (const std::string& line : lines) bytes += line + "\r\n";
    std::string temporary;
    const int fd = createBeside(path, temporary);
    if (fd < 0) return false;
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) break;
        done += static_cast<std::size_t>(n);
    }
    const bool written = done == bytes.size() && fsync(fd) == 0;
    // rename() puts the new file in the place of whatever is at `path`, a link included.
    if (::close(fd) != 0 || !written || std::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

bool deleteFile(const std::string& path) { return ::unlink(path.c_str()) == 0 || errno == ENOENT; }

bool fileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

}  // namespace platform
