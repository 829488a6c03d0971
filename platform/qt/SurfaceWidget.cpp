// SPDX-License-Identifier: GPL-3.0-or-later
#include "SurfaceWidget.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <vector>

#include "RasterImage.h"
#include "platform/toolkit/Twips.h"
#include "platform/view/TileRuns.h"

namespace platform::qt {

namespace {

MouseButton modelButton(Qt::MouseButtons b) {
    if (b & Qt::LeftButton) return MouseButton::Left;
    if (b & Qt::RightButton) return MouseButton::Right;
    if (b & Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::None;
}

// The update region of many small boxes, as tiles of kTile logical pixels
// merged into runs along each row: building it costs one pass, where
// joining the boxes one by one into a region costs the square of their number.
constexpr int kTile = 8;

QRegion tiledRegion(const std::vector<PixelBox>& boxes, const QSize& size) {
    std::vector<QRect> runs;
    for (const PixelBox& r : view::tileRuns(boxes, kTile, size.width(), size.height()))
        runs.emplace_back(r.x, r.y, r.w, r.h);
    QRegion region;
    // Rows sorted by top then left, equal heights in a row, none touching
    // sideways: what a region is made of.
    if (!runs.empty()) region.setRects(runs.data(), static_cast<int>(runs.size()));
    return region;
}

}  // namespace

SurfaceWidget::SurfaceWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

double SurfaceWidget::deviceScale() const { return factor_ * devicePixelRatioF(); }

void SurfaceWidget::setFactor(double f) {
    if (f == factor_) return;
    factor_ = f;
    update();
}

QSize SurfaceWidget::shownSize() const {
    return QSize(scaledPixels(box_.surface().pixelWidth(), factor_),
                 scaledPixels(box_.surface().pixelHeight(), factor_));
}

void SurfaceWidget::changesPending() {
    if (pending_) return;
    pending_ = true;
    // A paint of one pixel makes the window ask for a paint, when the
    // region of the changes is put in (flushChanges).
    update(0, 0, 1, 1);
}

void SurfaceWidget::flushChanges() {
    if (!pending_) return;
    pending_ = false;
    if (box_.wholeBoxDirty()) {
        update();
    } else if (!box_.dirtyBoxes().empty()) {
        const double scale = deviceScale(), dpr = devicePixelRatioF();
        std::vector<PixelBox> rects;
        rects.reserve(box_.dirtyBoxes().size());
        for (const PixelBox& b : box_.dirtyBoxes()) {
            const QRect d = ShapePainter::deviceRect(b, scale);
            if (dpr == 1.0) {
                rects.push_back({d.x(), d.y(), d.width(), d.height()});
            } else {
                const int x0 = static_cast<int>(std::floor(d.left() / dpr)),
                          y0 = static_cast<int>(std::floor(d.top() / dpr));
                const int x1 = static_cast<int>(std::ceil((d.right() + 1) / dpr)),
                          y1 = static_cast<int>(std::ceil((d.bottom() + 1) / dpr));
                rects.push_back({x0, y0, x1 - x0, y1 - y0});
            }
        }
        update(tiledRegion(rects, size()));
    }
    box_.repainted();
}

void SurfaceWidget::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    const double dpr = devicePixelRatioF(), scale = factor_ * dpr;
    QRegion area = e->region();
    if (dpr != 1.0) {
        // Work in the screen's own pixels.
        p.scale(1 / dpr, 1 / dpr);
        area = QTransform::fromScale(dpr, dpr).map(area);
    }
    // A blank surface is painted as its colour: no copy of it at the scale.
    const auto blank = scale == 1.0 ? std::nullopt : blankAt(box_.surface(), scale);
    if (blank) scaled_ = ScaledSurface{};
    const QImage image =
        blank ? QImage() : imageOf(scale == 1.0 ? raster(box_.surface()) : scaled_.update(box_.surface(), scale));
    const QRect imageRect = blank ? QRect(0, 0, blank->width, blank->height) : image.rect();
    const Rgb back = box_.surface().backColor();
    for (const QRect& r : area) {
        const QRect shown = r & imageRect;
        if (!shown.isEmpty() && blank)
            p.fillRect(shown, QColor(blank->colour.r, blank->colour.g, blank->colour.b));
        else if (!shown.isEmpty())
            p.drawImage(shown.topLeft(), image, shown);
        if (shown != r) {
            // Beyond the raster (a rounding pixel at the edge): the background.
            QRegion rest(r);
            rest -= shown;
            for (const QRect& x : rest) p.fillRect(x, QColor(back.r, back.g, back.b));
        }
    }
    shapes_.paint(box_, p, scale, area);
    if (dpr != 1.0) p.resetTransform();
    // A single-line border is drawn over the edge of the picture.
    if (box_.border()) {
        const int pen = std::max(1, static_cast<int>(std::lround(factor_)));
        const QRect all = rect();
        p.fillRect(QRect(all.left(), all.top(), all.width(), pen), Qt::black);
        p.fillRect(QRect(all.left(), all.bottom() - pen + 1, all.width(), pen), Qt::black);
        p.fillRect(QRect(all.left(), all.top(), pen, all.height()), Qt::black);
        p.fillRect(QRect(all.right() - pen + 1, all.top(), pen, all.height()), Qt::black);
    }
}

// Hidden (its window or itself), the box keeps no copy at the scale, and the
// model lets go of its raster until it is next needed: the next paint makes
// both again, to the same pixels.
void SurfaceWidget::hideEvent(QHideEvent*) { letGoOfPictures(); }

// A box hidden when its window is shown (a panel that waits for its menu
// item) was never painted: what the model drew in it waits as its calls.
void SurfaceWidget::letGoIfHidden() {
    if (!isVisible()) letGoOfPictures();
}

void SurfaceWidget::letGoOfPictures() {
    scaled_ = ScaledSurface{};
    box_.surface().releaseRaster();
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e) {
    if (box_.onMouseDown && box_.enabled())
        box_.onMouseDown(modelButton(e->buttons()), twipsX(e->position().x()), twipsY(e->position().y()));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e) {
    if (box_.onMouseMove && box_.enabled())
        box_.onMouseMove(modelButton(e->buttons()), twipsX(e->position().x()), twipsY(e->position().y()));
}

}  // namespace platform::qt
