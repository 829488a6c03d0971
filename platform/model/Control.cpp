#include "Control.h"

#include "Container.h"

namespace platform {

// Stores a control's properties and reports real changes to one observer. A setter compares,
// stores, then calls changed(), which gathers change bits until takeChanges() collects them.
// Setting an equal value does nothing, so repeated calls cost no redraw.
Control::Control(ControlKind kind, std::string name) : kind_(kind), name_(std::move(name)) {}

Control::~Control() {
    // Without this the parent's child list would keep a dangling pointer.
    if (parent_) parent_->removeChild(this);
}

void Control::changed() {
    contentChanged();
    if (observer_) observer_(*this);
}

#define PLATFORM_SET(field, value) \
    if (field == value) return;    \
    field = value;                 \
    changed();

void Control::setLeft(float v) { PLATFORM_SET(left_, v) }
void Control::setTop(float v) { PLATFORM_SET(top_, v) }
void Control::setWidth(float v) { PLATFORM_SET(width_, v) }
void Control::setHeight(float v) { PLATFORM_SET(height_, v) }
void Control::setVisible(bool v) { PLATFORM_SET(visible_, v) }
void Control::setEnabled(bool v) { PLATFORM_SET(enabled_, v) }
void Control::setBackColor(Rgb c) { PLATFORM_SET(backColor_, c) }
void Control::setTransparent(bool v) { PLATFORM_SET(transparent_, v) }
void Control::setForeColor(Rgb c) { PLATFORM_SET(foreColor_, c) }
void Control::setBorder(bool v) { PLATFORM_SET(border_, v) }
void Control::setAlignment(TextAlign a) { PLATFORM_SET(alignment_, a) }
void Control::setPointer(Pointer p) { PLATFORM_SET(pointer_, p) }
void Control::setFont(Font f) { PLATFORM_SET(font_, f) }
void Control::setAccessibleName(std::string v) { PLATFORM_SET(accessibleName_, v) }
void Control::setAccessibleDescription(std::string v) { PLATFORM_SET(accessibleDescription_, v) }

#undef PLATFORM_SET

void Control::setCaption(std::string text) {
    if (caption_ == text) return;
    caption_ = std::move(text);
    changed();
}

// Works on a copy so that setFont still sees the old size to compare with, and family and style
// are kept.
void Control::setFontSize(float size) {
    Font f = font_;
    f.size = size;
    setFont(f);
}

void Control::move(float left, float top) {
    if (left_ == left && top_ == top) return;
    left_ = left;
    top_ = top;
    changed();
}

void Control::move(float left, float top, float width, float height) {
    if (left_ == left && top_ == top && width_ == width && height_ == height) return;
    left_ = left;
    top_ = top;
    width_ = width;
    height_ = height;
    changed();
}

}  // namespace platform
