// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the benchmarks of a shown window need to be sure that what they time
// was painted: the paint events a widget got, and a short run of the real
// event loop, after which the window paints what each later sync asks for.
#include <QEvent>
#include <QEventLoop>
#include <QObject>
#include <QTimer>
#include <QWidget>

namespace bench_support {

// Counts the paint events of the widget it watches, for as long as it lives.
class PaintCount : public QObject {
public:
    explicit PaintCount(QWidget& w) { w.installEventFilter(this); }
    long paints = 0;
    bool eventFilter(QObject*, QEvent* e) override {
        if (e->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Runs the event loop for `ms`: a window just shown is exposed and has
// painted once, so the update it asks for next is delivered by the posted
// events alone.
inline void runEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

}  // namespace bench_support
