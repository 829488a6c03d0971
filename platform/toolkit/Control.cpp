// SPDX-License-Identifier: GPL-3.0-or-later
#include "Control.h"

#include "Container.h"

namespace platform {

Control::Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

Control::~Control() {
    if (parent_) parent_->removeChild(this);
}

void Control::changed(unsigned what) {
    changes_ |= what;
    contentChanged();
    if (observer_) observer_(*this);
}

#define PLATFORM_SET(field, value, what) \
    if ((field) == (value)) return;      \
    (field) = (value);                   \
    changed(what);

void Control::setLeft(float v) { PLATFORM_SET(left_, v, change::kGeometry) }
void Control::setTop(float v) { PLATFORM_SET(top_, v, change::kGeometry) }
void Control::setWidth(float v) { PLATFORM_SET(width_, v, change::kGeometry) }
void Control::setHeight(float v) { PLATFORM_SET(height_, v, change::kGeometry) }
void Control::setVisible(bool v) { PLATFORM_SET(visible_, v, change::kVisible) }
void Control::setEnabled(bool v) { PLATFORM_SET(enabled_, v, change::kEnabled) }
void Control::setBackColor(Rgb c) { PLATFORM_SET(backColor_, c, change::kColours) }
void Control::setTransparent(bool v) { PLATFORM_SET(transparent_, v, change::kColours) }
void Control::setForeColor(Rgb c) { PLATFORM_SET(foreColor_, c, change::kColours) }
void Control::setBorder(bool v) { PLATFORM_SET(border_, v, change::kColours) }
void Control::setAlignment(TextAlign a) { PLATFORM_SET(alignment_, a, change::kColours) }
void Control::setPointer(Pointer p) { PLATFORM_SET(pointer_, p, change::kPointer) }
void Control::setFont(Font f) { PLATFORM_SET(font_, f, change::kFont) }
void Control::setAccessibleName(std::string v) { PLATFORM_SET(accessibleName_, v, change::kCaption) }
void Control::setAccessibleDescription(std::string v) { PLATFORM_SET(accessibleDescription_, v, change::kCaption) }

#undef PLATFORM_SET

void Control::setCaption(std::string text) {
    if (caption_ == text) return;
    caption_ = std::move(text);
    changed(change::kCaption);
}

void Control::setFontSize(float size) {
    Font f = font_;
    f.size = size;
    setFont(f);
}

void Control::move(float left, float top) {
    if (left_ == left && top_ == top) return;
    left_ = left;
    top_ = top;
    changed(change::kGeometry);
}

void Control::move(float left, float top, float width, float height) {
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed(change::kGeometry);
}

}  // namespace platform
