// SPDX-License-Identifier: GPL-3.0-or-later
#include "ShapeArray.h"

#include <stdexcept>

#include "PictureBox.h"

namespace platform {

ShapeArray::ShapeArray(PictureBox& owner, std::string name, ShapeType type) : owner_(owner), name_(std::move(name)) {
    elements_.push_back(&owner_.addShape(name_ + "(0)", type));
}

void ShapeArray::notLoaded() const { throw std::out_of_range(name_ + ": element not loaded"); }

Shape& ShapeArray::load(int index) {
    if (index < 0) throw std::out_of_range(name_ + ": negative index");
    if (exists(index)) return *elements_[index];
    if (index >= static_cast<int>(elements_.size())) elements_.resize(index + 1, nullptr);
    Shape& s = owner_.addShape(name_ + "(" + std::to_string(index) + ")", elements_[0]->type());
    s.copyLookFrom(*elements_[0]);
    s.setVisible(false);
    elements_[index] = &s;
    return s;
}

void ShapeArray::unload(int index) {
    if (index == 0 || !exists(index)) return;
    owner_.removeShape(elements_[index]);
    elements_[index] = nullptr;
    while (elements_.size() > 1 && elements_.back() == nullptr) elements_.pop_back();
}

void ShapeArray::unloadAllButFirst() {
    for (int i = static_cast<int>(elements_.size()) - 1; i > 0; --i)
        if (elements_[i]) owner_.removeShape(elements_[i]);
    elements_.resize(1);
}

int ShapeArray::loadedCount() const {
    int n = 0;
    for (const Shape* s : elements_) n += s != nullptr;
    return n;
}

void ShapeArray::moveInZOrder(std::span<const int> indices, bool toFront) {
    moves_.clear();
    moves_.reserve(indices.size());
    for (int i : indices) moves_.push_back({&(*this)[i], toFront});
    owner_.moveInZOrder(moves_);
}

void ShapeArray::sendToBack(std::span<const int> indices) { moveInZOrder(indices, false); }
void ShapeArray::bringToFront(std::span<const int> indices) { moveInZOrder(indices, true); }

int ShapeArray::upperBound() const { return static_cast<int>(elements_.size()) - 1; }

}  // namespace platform
