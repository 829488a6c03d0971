#include "WordProcessor.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>
#include <cstring>

#include "platform/model/Desktop.h"

namespace platform {

struct DesktopWordProcessor::Document {
    QString path;
    qint64 insertAt = -1;  // byte offset of the insertion point; -1 before goTo
    bool spaceFirst = false;  // the insertion point follows a control word with no delimiter
};

namespace {

bool isRtf(const QByteArray& bytes) { return bytes.startsWith("{\\rtf"); }

bool isLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Header groups of an RTF file that hold no text of the document.
bool isHeaderGroup(const QByteArray& s, qsizetype brace) {
    static const char* const kHeaders[] = {"\\*",       "\\fonttbl",  "\\colortbl", "\\stylesheet", "\\info",
                                           "\\listtable", "\\listoverridetable", "\\rsidtbl", "\\generator",
                                           "\\header",  "\\footer",   "\\pict"};
    for (const char* h : kHeaders) {
        const qsizetype n = static_cast<qsizetype>(std::strlen(h));
        if (s.mid(brace + 1, n) == h && (h[1] == '*' || !(brace + 1 + n < s.size() && isLetter(s[brace + 1 + n])))) return true;
    }
    return false;
}

qsizetype skipGroup(const QByteArray& s, qsizetype brace) {
    int depth = 0;
    for (qsizetype i = brace; i < s.size(); ++i) {
        if (s[i] == '\\') {
            ++i;  // an escaped brace or backslash does not count
        } else if (s[i] == '{') {
            ++depth;
        } else if (s[i] == '}' && --depth == 0) {
            return i + 1;
        }
    }
    return s.size();
}

// Where the first line of the document's text starts: before its first
// character or paragraph mark, after the formatting that applies to it. For a
// file that is not RTF, its start.
DesktopWordProcessor::Document firstLine(const QByteArray& s) {
    DesktopWordProcessor::Document at;
    at.insertAt = 0;
    if (!isRtf(s)) return at;
    static const char* const kTextWords[] = {"par",    "line",   "sect",      "page",      "cell",   "row",
                                             "tab",    "u",      "emdash",    "endash",    "lquote", "rquote",
                                             "ldblquote", "rdblquote", "bullet", "emspace", "enspace"};
    bool bare = false;  // the last token was a control word that ended without a space
    qsizetype i = 1;    // inside the outermost group
    while (i < s.size()) {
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
            const qsizetype start = i++;
            if (i >= s.size()) break;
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
            QByteArray word;
            while (i < s.size() && isLetter(s[i])) word += s[i++];
            if (i < s.size() && s[i] == '-') ++i;
            QByteArray number;
            while (i < s.size() && isDigit(s[i])) number += s[i++];
            for (const char* w : kTextWords) {
                if (word == w) {
                    at.insertAt = start;
                    at.spaceFirst = bare;
                    return at;
                }
            }
            if (word == "bin") {
                i += number.toLongLong();  // binary data of that length follows
                bare = false;
            } else if (i < s.size() && s[i] == ' ') {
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
    at.insertAt = s.lastIndexOf('}');
    if (at.insertAt < 0) at.insertAt = s.size();
    at.spaceFirst = bare;
    return at;
}

// Text as RTF: ASCII as it is, the rest as Unicode escapes, in a group of its
// own that says how many fallback characters follow each escape.
QByteArray rtfText(const QString& text) {
    QByteArray out = "{\\uc1 ";
    for (const QChar ch : text) {
        const ushort u = ch.unicode();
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
            out += "\\u" + QByteArray::number(static_cast<int16_t>(u)) + '?';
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
        QFile f(doc_->path);
        if (!f.open(QIODevice::ReadOnly)) return false;
        const DesktopWordProcessor::Document at = firstLine(f.readAll());
        doc_->insertAt = at.insertAt;
        doc_->spaceFirst = at.spaceFirst;
        return true;
    }

    bool paste() override {
        if (!doc_ || doc_->insertAt < 0) return false;
        const QString text = QString::fromStdString(clipboardText());
        if (text.isEmpty()) return true;
        QFile f(doc_->path);
        if (!f.open(QIODevice::ReadWrite)) return false;
        QByteArray bytes = f.readAll();
        if (doc_->insertAt > bytes.size()) return false;
        QByteArray inserted = isRtf(bytes) ? rtfText(text) : text.toUtf8();
        if (doc_->spaceFirst) inserted.prepend(' ');
        bytes.insert(doc_->insertAt, inserted);
        if (!f.seek(0) || f.write(bytes) != bytes.size() || !f.flush()) return false;
        doc_->insertAt += inserted.size();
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

// A new file in `folder` named after `model`, created here and nowhere else:
// an existing file of that name is never opened, whoever made it.
bool createNewFile(const QDir& folder, const QString& base, const QString& suffix, QFile& file) {
    const QString stamp = QDateTime::currentDateTime().toString("yyyy-MM-dd HH.mm.ss");
    for (int n = 1; n < 1000; ++n) {
        const QString name = base + ' ' + stamp + (n > 1 ? QString(" (%1)").arg(n) : QString()) + '.' + suffix;
        file.setFileName(folder.filePath(name));
        if (file.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return true;
        if (!file.exists()) return false;  // not taken, so the folder refuses it
    }
    return false;
}

}  // namespace

std::shared_ptr<WordApplication> createAutomationObject(const std::string& identifier) {
    return factory()(identifier);
}

void setAutomationFactory(AutomationFactory f) { factory() = f ? std::move(f) : makeReal; }

std::string newDocumentsFolder() {
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return QDir(documents).filePath(QString::fromUtf8(kNewDocumentsFolderName)).toStdString();
}

DesktopWordProcessor::DesktopWordProcessor() = default;

std::string DesktopWordProcessor::documentPath() const { return document_ ? document_->path.toStdString() : ""; }

bool DesktopWordProcessor::openDocument(const std::string& fileName) {
    const QFileInfo model(QString::fromStdString(fileName));
    if (!model.isFile()) return false;
    QFile in(model.absoluteFilePath());
    if (!in.open(QIODevice::ReadOnly)) return false;
    const QByteArray bytes = in.readAll();
    in.close();

    const QString folder = QString::fromStdString(newDocumentsFolder());
    if (!QDir().mkpath(folder)) return false;
    QFile out;
    if (!createNewFile(QDir(folder), model.completeBaseName(), isRtf(bytes) ? "rtf" : model.suffix(), out)) return false;
    if (out.write(bytes) != bytes.size() || !out.flush()) {
        out.remove();
        return false;
    }
    out.close();

    document_ = std::make_shared<Document>();
    document_->path = out.fileName();
    if (visible_) {
        show(document_->path.toStdString());
    } else {
        pending_ = true;
    }
    return true;
}

bool DesktopWordProcessor::setVisible(bool visible) {
    visible_ = visible;
    if (visible && pending_) {
        pending_ = false;
        show(document_->path.toStdString());
    }
    return true;
}

void DesktopWordProcessor::show(const std::string& path) {
    // Handed over from the event loop, after the command that is running now.
    OpenFailed failed = failed_;
    QMetaObject::invokeMethod(
        QCoreApplication::instance(),
        [path, failed] {
            if (!platform::openDocument(path, failed) && failed) failed();
        },
        Qt::QueuedConnection);
}

std::shared_ptr<WordSelection> DesktopWordProcessor::selection() {
    if (!document_) return nullptr;
    return std::make_shared<DesktopSelection>(document_);
}

}  // namespace platform
