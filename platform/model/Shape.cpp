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
