// SPDX-License-Identifier: GPL-3.0-or-later
#include "Accessibility.h"

#include "WidgetSync.h"
#include "platform/view/Caption.h"

namespace platform::qt {

namespace {

// "A&juda" reads "Ajuda", without runs of spaces.
QString withoutAccessKeys(const QString& shown) {
    return QString::fromStdString(view::withoutAccessMarks(shown.toStdString())).simplified();
}

}  // namespace

QString accessibleNameOf(const Control& c) {
    // A label or a button is named by what it shows; the text of a text box
    // is its value, not its name.
    if (c.kind() == ControlKind::Label || c.kind() == ControlKind::Button) {
        QString shown = withoutAccessKeys(shownText(c.font(), c.caption()));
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
