#include "PictureBox.h"

#include <algorithm>

#include "Twips.h"

namespace platform {

PictureBox::PictureBox(std::string name) : Container(ControlKind::PictureBox, std::move(name)) {}

PictureBox::~PictureBox() = default;

Shape& PictureBox::addShape(std::string name, ShapeType type) {
    shapes_.push_back(std::make_unique<Shape>(*this, std::move(name), type));
    zOrder_.push_back(shapes_.back().get());
    return *shapes_.back();
}

void PictureBox::removeShape(Shape* shape) {
    zOrder_.erase(std::remove(zOrder_.begin(), zOrder_.end(), shape), zOrder_.end());
    auto it = std::find_if(shapes_.begin(), shapes_.end(), [shape](const auto& p) { return p.get() == shape; });
    if (it != shapes_.end()) {
        const bool wasVisible = shape->visible();
        shapes_.erase(it);
        if (wasVisible) shapesChanged();
    }
}

void PictureBox::bringToFront(Shape* shape) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), shape);
    if (it == zOrder_.end()) return;
    std::rotate(it, it + 1, zOrder_.end());
    shapesChanged();
}

void PictureBox::sendToBack(Shape* shape) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), shape);
    if (it == zOrder_.end()) return;
    std::rotate(zOrder_.begin(), it, it + 1);
    shapesChanged();
}

bool PictureBox::loadPicture(const std::string& path) {
    const bool ok = surface_.drawPicture(path);
    surfaceChanged();
    return ok;
}

void PictureBox::markDirty() {
    dirty_ = true;
    changed();
}

void PictureBox::contentChanged() {
    // A new background colour clears the drawing, as on the desktop.
    if (!(surface_.backColor() == backColor())) {
        surface_.setBackColor(backColor());
        surface_.clear();
    }
    surface_.resizePixels(twipsToPixels(width()), twipsToPixels(height()));
}

}  // namespace platform
