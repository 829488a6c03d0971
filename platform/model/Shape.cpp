#include "Shape.h"

#include "PictureBox.h"

namespace platform {

Shape::Shape(PictureBox& owner, std::string name, ShapeType type)
    : owner_(owner), name_(std::move(name)), type_(type) {}

void Shape::changed() { owner_.shapesChanged(); }

void Shape::move(float left, float top) {
    left_ = left;
    top_ = top;
    if (visible_) changed();
}

void Shape::move(float left, float top, float width, float height) {
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    if (visible_) changed();
}

void Shape::setSize(float width, float height) {
    width_ = width;
    height_ = height;
    if (visible_) changed();
}

void Shape::setFillColor(Rgb c) {
    fillColor_ = c;
    if (visible_) changed();
}

void Shape::setBorderColor(Rgb c) {
    borderColor_ = c;
    if (visible_) changed();
}

void Shape::setHasBorder(bool v) {
    hasBorder_ = v;
    if (visible_) changed();
}

void Shape::setOpaque(bool v) {
    opaque_ = v;
    if (visible_) changed();
}

void Shape::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();
}

void Shape::bringToFront() { owner_.bringToFront(this); }
void Shape::sendToBack() { owner_.sendToBack(this); }

void Shape::copyLookFrom(const Shape& o) {
    left_ = o.left_;
    top_ = o.top_;
    width_ = o.width_;
    height_ = o.height_;
    fillColor_ = o.fillColor_;
    borderColor_ = o.borderColor_;
    hasBorder_ = o.hasBorder_;
    opaque_ = o.opaque_;
    visible_ = o.visible_;
    changed();
}

}  // namespace platform
