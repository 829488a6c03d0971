#include "SurfaceWidget.h"

#include <QMouseEvent>
#include <QPainter>

#include "platform/model/ShapePainter.h"
#include "platform/model/Twips.h"

namespace platform::qt {

namespace {

MouseButton modelButton(Qt::MouseButtons b) {
    if (b & Qt::LeftButton) return MouseButton::Left;
    if (b & Qt::RightButton) return MouseButton::Right;
    if (b & Qt::MiddleButton) return MouseButton::Middle;
    return MouseButton::None;
}

}  // namespace

SurfaceWidget::SurfaceWidget(PictureBox& box, QWidget* parent) : QWidget(parent), box_(box) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
}

void SurfaceWidget::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintPictureBox(box_, p);
    // A single-line border is drawn over the edge of the picture.
    if (box_.border()) {
        p.setPen(Qt::black);
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
    box_.repainted();
}

void SurfaceWidget::mousePressEvent(QMouseEvent* e) {
    if (box_.onMouseDown && box_.enabled())
        box_.onMouseDown(modelButton(e->buttons()), pixelsToTwips(int(e->position().x())), pixelsToTwips(int(e->position().y())));
}

void SurfaceWidget::mouseMoveEvent(QMouseEvent* e) {
    if (box_.onMouseMove && box_.enabled())
        box_.onMouseMove(modelButton(e->buttons()), pixelsToTwips(int(e->position().x())), pixelsToTwips(int(e->position().y())));
}

}  // namespace platform::qt
