// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <span>
#include <string>
#include <vector>

#include "PictureBox.h"
#include "Shape.h"

namespace platform {

// An indexed family of shapes whose element 0 always exists. Loading element
// i creates it with the look of element 0, hidden, on top of the others;
// unloading destroys it.
class ShapeArray {
public:
    ShapeArray(PictureBox& owner, std::string name, ShapeType type);
    ShapeArray(const ShapeArray&) = delete;
    ShapeArray& operator=(const ShapeArray&) = delete;

    // Element `index`; throws std::out_of_range when it is not loaded.
    Shape& operator[](int index) {
        if (!exists(index)) notLoaded();
        return *elements_[static_cast<std::size_t>(index)];
    }
    const Shape& operator[](int index) const {
        if (!exists(index)) notLoaded();
        return *elements_[static_cast<std::size_t>(index)];
    }
    bool exists(int index) const {
        return index >= 0 && index < static_cast<int>(elements_.size()) &&
               elements_[static_cast<std::size_t>(index)] != nullptr;
    }
    // Creates element `index`; an element that exists already is left as it is.
    Shape& load(int index);
    // Destroys element `index`; element 0 cannot be destroyed.
    void unload(int index);
    // Destroys every element but 0.
    void unloadAllButFirst();
    int loadedCount() const;
    int upperBound() const;

    // Sends the elements to the back (brings them to the front) one after the
    // other in the order given, as their own sendToBack (bringToFront) would,
    // in one pass over the box's list. Throws std::out_of_range, moving
    // nothing, when one of them is not loaded.
    void sendToBack(std::span<const int> indices);
    void bringToFront(std::span<const int> indices);

private:
    [[noreturn]] void notLoaded() const;
    PictureBox& owner_;
    std::string name_;
    void moveInZOrder(std::span<const int> indices, bool toFront);
    std::vector<Shape*> elements_;  // owned by the picture box
    std::vector<ZMove> moves_;      // scratch of the z-order moves
};

}  // namespace platform
