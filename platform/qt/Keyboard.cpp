// SPDX-License-Identifier: GPL-3.0-or-later
#include "Keyboard.h"

#include <QAbstractButton>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <algorithm>
#include <climits>
#include <vector>

#include "WindowWidget.h"

namespace platform::qt {

namespace {

// Enter and Return press a focused command button, as Space does.
class EnterPresses : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* o, QEvent* e) override {
        if (e->type() != QEvent::KeyPress) return false;
        auto* k = static_cast<QKeyEvent*>(e);
        // The keypad's Enter carries the keypad modifier, so that one is allowed; with any other
        // modifier the key passes through.
        if ((k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) || k->modifiers() & ~Qt::KeypadModifier)
            return false;
        auto* b = qobject_cast<QAbstractButton*>(o);
        if (!b || !b->isEnabled()) return false;
        // Repeats are swallowed without a click, so holding the key down presses the button once.
        if (!k->isAutoRepeat()) b->click();
        return true;
    }
};

bool takesFocus(ControlKind k) {
    return k == ControlKind::Button || k == ControlKind::ScrollBar || k == ControlKind::TextBox;
}

}  // namespace

void setUpKeyboard(WindowWidget& w) {
    // One filter serves all the buttons, and the window owns it.
    auto* enter = new EnterPresses(&w);
    struct Stop {
        int index;
        int made;
        QWidget* widget;
    };
    std::vector<Stop> order;
    int made = 0;
    for (const auto& c : w.model().controls()) {
        QWidget* widget = c ? w.widgetFor(*c) : nullptr;
        if (!widget || !takesFocus(c->kind())) continue;
        widget->setFocusPolicy(Qt::StrongFocus);
        if (c->kind() == ControlKind::Button) widget->installEventFilter(enter);
        // Otherwise Tab would be typed into the text and the focus could not leave by it.
        if (auto* text = qobject_cast<QPlainTextEdit*>(widget)) text->setTabChangesFocus(true);
        // Controls with a negative tab index go to the end.
        order.push_back({c->tabIndex() >= 0 ? c->tabIndex() : INT_MAX, made++, widget});
    }
    // Equal indexes keep the order of the model's controls: indexes 2, -1, 0 are visited as 0, 2,
    // -1.
    std::stable_sort(order.begin(), order.end(), [](const Stop& a, const Stop& b) { return a.index < b.index; });
    // Each call links one neighbouring pair, so the calls must run in sorted order to form a
    // single chain.
    for (std::size_t i = 1; i < order.size(); ++i) QWidget::setTabOrder(order[i - 1].widget, order[i].widget);
}

}  // namespace platform::qt
