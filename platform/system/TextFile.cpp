#include "TextFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace platform {

bool SequentialInput::open(const std::string& path) {
    QFile f(QString::fromStdString(path));
    open_ = f.open(QIODevice::ReadOnly);
    if (!open_) return false;
    content_ = f.readAll().toStdString();
    pos_ = 0;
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

bool writeLines(const std::string& path, const std::vector<std::string>& lines) {
    QSaveFile f(QString::fromStdString(path));
    if (!f.open(QIODevice::WriteOnly)) return false;
    for (const std::string& line : lines) {
        const QByteArray bytes = QByteArray::fromStdString(line) + "\r\n";
        if (f.write(bytes) != bytes.size()) {
            f.cancelWriting();
            return false;
        }
    }
    return f.commit();
}

bool deleteFile(const std::string& path) {
    const QString p = QString::fromStdString(path);
    return !QFileInfo::exists(p) || QFile::remove(p);
}

bool fileExists(const std::string& path) { return QFileInfo(QString::fromStdString(path)).isFile(); }

}  // namespace platform
