#include "Accessibility.h"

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
    if (!c.accessibleName().empty()) return QString::fromStdString(c.accessibleName());
    return withoutAccessKeys(c.caption());
}

void syncAccessibility(const Control& c, QWidget& w) {
    const QString name = accessibleNameOf(c);
    if (w.accessibleName() != name) w.setAccessibleName(name);
    const QString description = QString::fromStdString(c.accessibleDescription());
    if (w.accessibleDescription() != description) w.setAccessibleDescription(description);
}

}  // namespace platform::qt
