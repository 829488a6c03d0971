// SPDX-License-Identifier: GPL-3.0-or-later
#include "MessageBox.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLayout>
#include <QMessageBox>
#include <algorithm>
#include <cmath>

#include "WindowWidget.h"

namespace platform::qt {

QWidget* messageOwner() {
    if (auto* active = dynamic_cast<WindowWidget*>(QApplication::activeWindow())) return active;
    WindowWidget* largest = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        auto* w = dynamic_cast<WindowWidget*>(top);
        if (!w || !w->isVisible() || w->isMinimized()) continue;
        if (!largest || w->displayFactor() > largest->displayFactor()) largest = w;
    }
    return largest;
}

double messageFactor(const QWidget* owner) {
    const auto* w = dynamic_cast<const WindowWidget*>(owner);
    return w ? std::max(1.0, w->displayFactor()) : 1.0;
}

void showMessageBox(const std::string& text, const std::string& title) {
    QWidget* owner = messageOwner();
    const QString caption = title.empty() ? QApplication::applicationName() : QString::fromStdString(title);
    QMessageBox box(QMessageBox::NoIcon, caption, QString::fromStdString(text), QMessageBox::Ok, owner);
    const double f = messageFactor(owner);
    if (f > 1.0) {
        // The style pads a button by a fixed amount: its desktop size is
        // grown by the factor instead.
        if (QAbstractButton* ok = box.button(QMessageBox::Ok)) ok->setMinimumSize(ok->sizeHint() * f);
        QFont font = QApplication::font();
        font.setPointSizeF(font.pointSizeF() * f);
        box.setFont(font);
        if (QLayout* l = box.layout()) {
            const QMargins m = l->contentsMargins();
            auto grow = [f](int v) { return static_cast<int>(std::lround(v * f)); };
            l->setContentsMargins(grow(m.left()), grow(m.top()), grow(m.right()), grow(m.bottom()));
            l->setSpacing(grow(std::max(0, l->spacing())));
        }
    }
    box.exec();
}

}  // namespace platform::qt
