// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "WidgetSync.h"

namespace platform::qt {

namespace {

// "A&juda" reads "Ajuda"; "&&" is a literal "&".
QString withoutAccessKeys(const std::string& caption) {
    const QString text = QString::fromStdString(caption);
    QString out;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == '&' && i + 1 < text.size()) ++i;
        out += text[i];
    }
    return out.simplified();
}

}  // namespace

QString accessibleNameOf(const Control& c) {
    // A label or a button is named by what it shows; the text of a text box
    // is its value, not its name.
    if (c.kind() == ControlKind::Label || c.kind() == ControlKind::Button) {
        QString shown = withoutAccessKeys(shownText(c.font(), c.caption()).toStdString());
        if (!shown.isEmpty()) return shown;
    }
    return QString::fromStdString(c.accessibleName());
}

void syncAccessibility(const Control& c, QWidget& w) {
    const QString name = accessibleNameOf(c);
    if (w.accessibleName() != name) w.setAccessibleName(name);
    const QString description = QString::fromStdString(c.accessibleDescription());
    if (w.accessibleDescription() != description) w.setAccessibleDescription(description);
}

}  // namespace platform::qt
