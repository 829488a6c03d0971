// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QProcessEnvironment>
#include <QString>

namespace platform::desktop {

// Whether a web browser shows a document of this type itself (a PDF, plain
// text, a web page, a picture) rather than only offering to save it.
bool browserShows(const QString& mimeType);

// The MIME type of the document at `path`.
QString typeOf(const QString& path);

// The environment the desktop's opener runs in for `path`. Where no
// application is registered for a type, the generic opener hands the file to
// a web browser, which for a type it cannot show only offers to save it: for
// such a document the browser fallback ($BROWSER) is emptied, so that the
// opener ends saying no application took the file and the program says so.
QProcessEnvironment openerEnvironment(const QString& path);

}  // namespace platform::desktop
