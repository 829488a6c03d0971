// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QColor>
#include <QPointer>
#include <QWidget>
#include <functional>

namespace platform::qt {

// The ring round the control that has the keyboard focus in one window: a
// band just outside the control, at least 2 device pixels wide and wider with
// the display factor, in the colour of those tried that stands out most from
// both the control and what lies behind it (at least 3:1 where one does; two
// bands, dark inside and light outside, where none does). It follows the
// control as it moves, resizes, hides or loses the focus.
class FocusRing : public QWidget {
public:
    // The two colours the ring lies against: the control's and its background's.
    using Backs = std::function<std::pair<QColor, QColor>(const QWidget&)>;
    // Rings the focused widgets that are descendants of `area`.
    FocusRing(QWidget& area, Backs backs, const double& factor);

    QWidget* target() const { return target_; }
    // Width in logical pixels at the current factor and screen.
    double bandWidth() const;
    // The colours drawn, inside band first (one colour when one suffices).
    std::vector<QColor> bandColours() const;

protected:
    void paintEvent(QPaintEvent*) override;
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void focusMoved(QWidget* now);
    void follow();

    QWidget& area_;
    Backs backs_;
    const double& factor_;
    QPointer<QWidget> target_;
};

}  // namespace platform::qt
