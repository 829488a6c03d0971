// SPDX-License-Identifier: GPL-3.0-or-later
#include "FocusRing.h"

#include <QApplication>
#include <QEvent>
#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "Contrast.h"

namespace platform::qt {

// Draws a ring round whichever descendant of the area has the keyboard focus. The application's
// focus signal leads to focusMoved, which moves the event filter to the new target; follow then
// places the ring, and does so again whenever the filter sees the target change. Colours and width
// are worked out afresh for both placing and painting. The area and the factor are held by
// reference, so both must outlive the ring.
FocusRing::FocusRing(QWidget& area, Backs backs, const double& factor)
    : QWidget(&area), area_(area), backs_(std::move(backs)), factor_(factor) {
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
    setFocusPolicy(Qt::NoFocus);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) { focusMoved(now); });
}

double FocusRing::bandWidth() const {
    const double dpr = devicePixelRatioF();
    const double device = std::max(2.0, std::round(2.0 * factor_ * dpr));
    return device / dpr;
}

std::vector<QColor> FocusRing::bandColours() const {
    if (!target_) return {};
    const auto [control, behind] = backs_(*target_);
    static const QColor tried[] = {QColor(0, 0, 0), QColor(255, 255, 255), QColor(0, 70, 200), QColor(255, 200, 0)};
    QColor best = tried[0];
    double bestRatio = 0;
    for (const QColor& c : tried) {
        // A colour is only as good as the weaker of its two contrasts.
        const double r = std::min(contrastRatio(c, control), contrastRatio(c, behind));
        if (r > bestRatio) {
            bestRatio = r;
            best = c;
        }
    }
    if (bestRatio >= 3.0) return {best};
    // A white control on black ends here: blue does best, but reaches only about 2.7 against the
    // black.
    return {QColor(0, 0, 0), QColor(255, 255, 255)};
}

void FocusRing::focusMoved(QWidget* now) {
    if (target_) target_->removeEventFilter(this);
    target_ = now && now != this && area_.isAncestorOf(now) ? now : nullptr;
    if (!target_) {
        hide();
        return;
    }
    target_->installEventFilter(this);
    follow();
}

// Just outside the control, in its parent, over its siblings.
void FocusRing::follow() {
    if (!target_ || !target_->isVisible() || !target_->hasFocus()) {
        hide();
        return;
    }
    const auto bands = bandColours();
    const int grow = static_cast<int>(std::ceil(bandWidth() * static_cast<double>(bands.size())));
    // The geometry below is in the parent's coordinates, so the ring must be the target's sibling.
    // Reparenting hides a widget, hence the later show.
    if (parentWidget() != target_->parentWidget()) setParent(target_->parentWidget());
    setGeometry(target_->geometry().adjusted(-grow, -grow, grow, grow));
    raise();
    show();
    update();
}

bool FocusRing::eventFilter(QObject* o, QEvent* e) {
    if (o == target_) {
        switch (e->type()) {
            case QEvent::Move:
            case QEvent::Resize:
            case QEvent::Show:
            case QEvent::Hide:
            case QEvent::EnabledChange:
            case QEvent::PaletteChange:
            case QEvent::StyleChange: follow(); break;
            default: break;
        }
    }
    // The event is only observed and still reaches the target.
    return false;
}

void FocusRing::paintEvent(QPaintEvent*) {
    if (!target_) return;
    QPainter p(this);
    const double band = bandWidth();
    const auto bands = bandColours();
    // The outer band first, each as a filled frame.
    QRectF outer = QRectF(rect());
    for (std::size_t i = bands.size(); i-- > 0;) {
        const double inset = band * static_cast<double>(bands.size() - 1 - i);
        const QRectF out = outer.adjusted(inset, inset, -inset, -inset);
        const QRectF in = out.adjusted(band, band, -band, -band);
        // Two nested rectangles under the path's default odd-even fill leave the inner one open.
        QPainterPath path;
        path.addRect(out);
        path.addRect(in);
        p.fillPath(path, bands[i]);
    }
}

}  // namespace platform::qt
