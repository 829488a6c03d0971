// SPDX-License-Identifier: GPL-3.0-or-later
#include "WordProcessor.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "Deferred.h"
#include "Folders.h"
#include "platform/toolkit/Desktop.h"

namespace platform {

struct DesktopWordProcessor::Document {
    std::string path;
    long long insertAt = -1;           // byte offset of the insertion point; -1 before goTo
    bool spaceFirst = false;           // the insertion point follows a control word with no delimiter
    WordApplication::Failure failure;  // of the selection's last failed edit
};

namespace {

// Larger than any template or report the programs make.
constexpr std::size_t kMaxDocumentBytes = 64 << 20;

bool isRtf(const std::string& bytes) { return bytes.compare(0, 5, "{\\rtf") == 0; }

long long length(const std::string& s) { return static_cast<long long>(s.size()); }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Header groups of an RTF file that hold no text of the document.
bool isHeaderGroup(const std::string& s, long long brace) {
    static const char* const kHeaders[] = {
        "\\*",       "\\fonttbl",   "\\colortbl", "\\stylesheet", "\\info", "\\listtable", "\\listoverridetable",
        "\\rsidtbl", "\\generator", "\\header",   "\\footer",     "\\pict"};
    for (const char* h : kHeaders) {
        const long long n = static_cast<long long>(std::strlen(h));
        if (s.compare(static_cast<std::size_t>(brace + 1), static_cast<std::size_t>(n), h) == 0 &&
            (h[1] == '*' || !(brace + 1 + n < length(s) && isLetter(s[brace + 1 + n]))))
            return true;
    }
    return false;
}

long long skipGroup(const std::string& s, long long brace) {
    int depth = 0;
    for (long long i = brace; i < length(s); ++i) {
        if (s[i] == '\\') {
            ++i;  // an escaped brace or backslash does not count
        } else if (s[i] == '{') {
            ++depth;
        } else if (s[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return length(s);
}

// Where the first line of the document's text starts: before its first
// character or paragraph mark, after the formatting that applies to it. For a
// file that is not RTF, its start.
DesktopWordProcessor::Document firstLine(const std::string& s) {
    DesktopWordProcessor::Document at;
    at.insertAt = 0;
    if (!isRtf(s)) return at;
    static const char* const kTextWords[] = {"par",       "line",      "sect",   "page",    "cell",   "row",
                                             "tab",       "u",         "emdash", "endash",  "lquote", "rquote",
                                             "ldblquote", "rdblquote", "bullet", "emspace", "enspace"};
    bool bare = false;  // the last token was a control word that ended without a space
    long long i = 1;    // inside the outermost group
    while (i < length(s)) {
        const char c = s[i];
        if (c == '{') {
            if (isHeaderGroup(s, i)) {
                i = skipGroup(s, i);
            } else {
                ++i;
            }
            bare = false;
        } else if (c == '}') {
            ++i;
            bare = false;
        } else if (c == '\r' || c == '\n') {
            ++i;
        } else if (c == '\\') {
            const long long start = i++;
            if (i >= length(s)) break;
            if (!isLetter(s[i])) {
                // Control symbols: a hex character, a non-breaking space or hyphen, an escaped brace: text.
                if (std::strchr("'~_-{}\\", s[i])) {
                    at.insertAt = start;
                    at.spaceFirst = bare;
                    return at;
                }
                ++i;
                bare = false;
                continue;
            }
            std::string word;
            while (i < length(s) && isLetter(s[i])) word += s[i++];
            if (i < length(s) && s[i] == '-') ++i;
            std::string number;
            while (i < length(s) && isDigit(s[i])) number += s[i++];
            for (const char* w : kTextWords) {
                if (word == w) {
                    at.insertAt = start;
                    at.spaceFirst = bare;
                    return at;
                }
            }
            if (word == "bin") {
                i += number.empty() ? 0
                                    : std::strtoll(number.c_str(), nullptr, 10);  // binary data of that length follows
                bare = false;
            } else if (i < length(s) && s[i] == ' ') {
                ++i;
                bare = false;
            } else {
                bare = true;
            }
        } else {
            at.insertAt = i;
            at.spaceFirst = bare;
            return at;
        }
    }
    const auto last = s.rfind('}');
    at.insertAt = last == std::string::npos ? length(s) : static_cast<long long>(last);
    at.spaceFirst = bare;
    return at;
}

// The UTF-16 code units of UTF-8 text; a byte that starts no valid
// sequence stands for the replacement character.
std::u16string utf16(const std::string& text) {
    std::u16string out;
    for (std::size_t i = 0; i < text.size();) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        const int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        char32_t cp = extra == 0 ? c : extra == 1 ? c & 0x1f : extra == 2 ? c & 0x0f : c & 0x07;
        bool valid = extra >= 0 && i + static_cast<std::size_t>(extra) < text.size() + (extra == 0 ? 1 : 0);
        for (int k = 1; valid && k <= extra; ++k) {
            const unsigned char d = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((d & 0xc0) != 0x80) valid = false;
            cp = (cp << 6) | (d & 0x3f);
        }
        if (!valid || cp > 0x10ffff || (cp >= 0xd800 && cp <= 0xdfff)) {
            out += u'\xfffd';
            ++i;
            continue;
        }
        i += static_cast<std::size_t>(extra) + 1;
        if (cp >= 0x10000) {
            out += static_cast<char16_t>(0xd800 + ((cp - 0x10000) >> 10));
            out += static_cast<char16_t>(0xdc00 + ((cp - 0x10000) & 0x3ff));
        } else {
            out += static_cast<char16_t>(cp);
        }
    }
    return out;
}

// Text as RTF: ASCII as it is, the rest as Unicode escapes, in a group of its
// own that says how many fallback characters follow each escape.
std::string rtfText(const std::string& text) {
    std::string out = "{\\uc1 ";
    for (const char16_t u : utf16(text)) {
        if (u == '\\' || u == '{' || u == '}') {
            out += '\\';
            out += static_cast<char>(u);
        } else if (u == '\n') {
            out += "\\par ";
        } else if (u == '\t') {
            out += "\\tab ";
        } else if (u >= 0x20 && u < 0x7f) {
            out += static_cast<char>(u);
        } else if (u >= 0x20) {
            out += "\\u" + std::to_string(static_cast<int16_t>(u)) + '?';
        }
    }
    return out + '}';
}

class DesktopSelection : public WordSelection {
public:
    explicit DesktopSelection(std::shared_ptr<DesktopWordProcessor::Document> doc) : doc_(std::move(doc)) {}

    // Only the first line can be reached without driving the application.
    bool goTo(int32_t what, int16_t count) override {
        if (!doc_ || what != kGoToLine || count != 1) return false;
        std::string bytes;
        if (!readRegularFile(doc_->path, bytes, kMaxDocumentBytes, &doc_->failure.error)) {
            doc_->failure.step = WordApplication::Failure::Step::ReadDocument;
            return false;
        }
        const DesktopWordProcessor::Document at = firstLine(bytes);
        doc_->insertAt = at.insertAt;
        doc_->spaceFirst = at.spaceFirst;
        return true;
    }

    bool paste() override {
        if (!doc_ || doc_->insertAt < 0) return false;
        const std::string text = clipboardText();
        if (text.empty()) return true;
        std::string bytes;
        if (!readRegularFile(doc_->path, bytes, kMaxDocumentBytes, &doc_->failure.error)) {
            doc_->failure.step = WordApplication::Failure::Step::ReadDocument;
            return false;
        }
        if (doc_->insertAt > length(bytes)) return false;
        std::string inserted = isRtf(bytes) ? rtfText(text) : text;
        if (doc_->spaceFirst) inserted.insert(0, 1, ' ');
        bytes.insert(static_cast<std::size_t>(doc_->insertAt), inserted);
        // The document before the paste stays as it was until the new one is whole.
        if (!writeFileWhole(doc_->path, bytes, Existing::Replace, &doc_->failure.error)) {
            doc_->failure.step = WordApplication::Failure::Step::WriteDocument;
            return false;
        }
        doc_->insertAt += length(inserted);
        doc_->spaceFirst = false;
        return true;
    }

private:
    std::shared_ptr<DesktopWordProcessor::Document> doc_;
};

std::shared_ptr<WordApplication> makeReal(const std::string& identifier) {
    if (identifier != kWordApplicationId) return nullptr;
    return std::make_shared<DesktopWordProcessor>();
}

AutomationFactory& factory() {
    static AutomationFactory f = makeReal;
    return f;
}

// The local date and time as the new documents' names give it.
std::string timeStamp() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y-%m-%d %H.%M.%S", &local);
    return text;
}

}  // namespace

bool writeNewFile(const std::string& folder, const std::string& base, const std::string& suffix,
                  const std::string& bytes, std::string& path, FileError& error) {
    const std::string stamp = timeStamp();
    for (int n = 1; n < 1000; ++n) {
        const std::string name = base + ' ' + stamp + (n > 1 ? " (" + std::to_string(n) + ")" : "") + '.' + suffix;
        path = folder + "/" + name;
        if (writeFileWhole(path, bytes, Existing::Keep, &error)) return true;
        if (error.code != EEXIST) return false;  // not taken, so the folder refuses it
    }
    return false;
}

std::shared_ptr<WordApplication> createAutomationObject(const std::string& identifier) { return factory()(identifier); }

void setAutomationFactory(AutomationFactory f) { factory() = f ? std::move(f) : makeReal; }

std::string newDocumentsFolder() { return documentsFolder() + "/" + kNewDocumentsFolderName; }

DesktopWordProcessor::DesktopWordProcessor() = default;

std::string DesktopWordProcessor::documentPath() const { return document_ ? document_->path : ""; }

WordApplication::Failure DesktopWordProcessor::lastFailure() const {
    return document_ && document_->failure.step != Failure::Step::Unknown ? document_->failure : failure_;
}

bool DesktopWordProcessor::openDocument(const std::string& fileName) {
    failure_ = {};
    std::string bytes;
    if (!readRegularFile(fileName, bytes, kMaxDocumentBytes, &failure_.error)) {
        failure_.step = Failure::Step::ReadDocument;
        return false;
    }

    // The name without its last ending, and that ending, as the file has them.
    const std::string name = std::filesystem::path(fileName).filename().string();
    const auto dot = name.rfind('.');
    const std::string base = dot == std::string::npos ? name : name.substr(0, dot);
    const std::string suffix = dot == std::string::npos ? "" : name.substr(dot + 1);

    const std::string folder = newDocumentsFolder();
    failure_.step = Failure::Step::WriteDocument;
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    if (!std::filesystem::is_directory(folder)) {
        failure_.error = {error ? error.value() : ENOTDIR, folder};
        return false;
    }
    std::string path;
    if (!writeNewFile(folder, base, isRtf(bytes) ? "rtf" : suffix, bytes, path, failure_.error)) return false;
    failure_ = {};

    document_ = std::make_shared<Document>();
    document_->path = path;
    if (visible_) {
        show(document_->path);
    } else {
        pending_ = true;
    }
    return true;
}

bool DesktopWordProcessor::setVisible(bool visible) {
    visible_ = visible;
    if (visible && pending_) {
        pending_ = false;
        show(document_->path);
    }
    return true;
}

void DesktopWordProcessor::show(const std::string& path) {
    // Handed over once the command that is running now is over.
    OpenFailed failed = failed_;
    runLater([path, failed] {
        if (!platform::openDocument(path, failed) && failed) failed();
    });
}

std::shared_ptr<WordSelection> DesktopWordProcessor::selection() {
    if (!document_) return nullptr;
    return std::make_shared<DesktopSelection>(document_);
}

}  // namespace platform
