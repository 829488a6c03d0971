// SPDX-License-Identifier: GPL-3.0-or-later
#include "OpenerEnvironment.h"

#include <QFileInfo>
#include <QMap>
#include <QMimeDatabase>

namespace platform::desktop {

bool browserShows(const QString& mimeType) {
    static const QStringList shown = {"application/pdf", "text/plain", "text/html", "application/xhtml+xml",
                                      "image/png",       "image/jpeg", "image/gif", "image/svg+xml",
                                      "image/webp",      "image/bmp"};
    return shown.contains(mimeType);
}

// The document's type by the MIME database; where the database cannot be
// read (a session without the shared folders), by the name's suffix alone.
QString typeOf(const QString& path) {
    const QMimeType type = QMimeDatabase().mimeTypeForFile(path);
    if (type.isValid() && !type.isDefault()) return type.name();
    static const QMap<QString, QString> bySuffix = {
        {"pdf", "application/pdf"}, {"txt", "text/plain"},  {"htm", "text/html"},   {"html", "text/html"},
        {"png", "image/png"},       {"jpg", "image/jpeg"},  {"jpeg", "image/jpeg"}, {"gif", "image/gif"},
        {"svg", "image/svg+xml"},   {"webp", "image/webp"}, {"bmp", "image/bmp"}};
    return bySuffix.value(QFileInfo(path).suffix().toLower(), type.name());
}

QProcessEnvironment openerEnvironment(const QString& path) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // By the type itself: a rich-text file is plain text to the MIME
    // database, yet a browser only offers to save it. ":" is a list of no
    // browsers: the opener tries none and, as the variable is set, none of
    // its own either.
    if (!browserShows(typeOf(path))) env.insert("BROWSER", ":");
    return env;
}

}  // namespace platform::desktop
