// SPDX-License-Identifier: GPL-3.0-or-later
#include "Shape.h"

#include "PictureBox.h"

namespace platform {

Shape::Shape(PictureBox& owner, std::string name, ShapeType type)
    : owner_(owner), name_(std::move(name)), type_(type) {}

// The place the shape covers now must be painted again.
void Shape::changed() { owner_.shapeArea(*this); }

// A shown shape that moves or changes size leaves its old place and takes a new one.
void Shape::place(float left, float top, float width, float height) {
    if (left == left_ && top == top_ && width == width_ && height == height_) return;
    if (visible_) owner_.shapeMoving(*this);
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
}

void Shape::move(float left, float top) { place(left, top, width_, height_); }

void Shape::move(float left, float top, float width, float height) { place(left, top, width, height); }

void Shape::setSize(float width, float height) { place(left_, top_, width, height); }

namespace {

// Sets a property; a hidden shape changes nothing on screen.
template <class T>
bool assign(T& field, const T& value) {
    if (field == value) return false;
    field = value;
    return true;
}

}  // namespace

void Shape::setFillColor(Rgb c) {
    if (assign(fillColor_, c) && visible_) changed();
}

void Shape::setBorderColor(Rgb c) {
    if (assign(borderColor_, c) && visible_) changed();
}

void Shape::setHasBorder(bool v) {
    if (assign(hasBorder_, v) && visible_) changed();
}

void Shape::setOpaque(bool v) {
    if (assign(opaque_, v) && visible_) changed();
}

void Shape::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();  // the same place, shown or uncovered
}

void Shape::bringToFront() { owner_.bringToFront(this); }
void Shape::sendToBack() { owner_.sendToBack(this); }

void Shape::copyLookFrom(const Shape& o) {
    if (visible_) changed();
    left_ = o.left_;
    top_ = o.top_;
    width_ = o.width_;
    height_ = o.height_;
    fillColor_ = o.fillColor_;
    borderColor_ = o.borderColor_;
    hasBorder_ = o.hasBorder_;
    opaque_ = o.opaque_;
    visible_ = o.visible_;
    if (visible_) changed();
}

}  // namespace platform
