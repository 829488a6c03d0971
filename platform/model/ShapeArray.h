#pragma once
#include <string>
#include <vector>

#include "Shape.h"

namespace platform {

class PictureBox;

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
        return index >= 0 && index < static_cast<int>(elements_.size()) && elements_[static_cast<std::size_t>(index)] != nullptr;
    }
    // Creates element `index`; an element that exists already is left as it is.
    Shape& load(int index);
    // Destroys element `index`; element 0 cannot be destroyed.
    void unload(int index);
    // Destroys every element but 0.
    void unloadAllButFirst();
    int loadedCount() const;
    int upperBound() const;

private:
    [[noreturn]] void notLoaded() const;
    PictureBox& owner_;
    std::string name_;
    std::vector<Shape*> elements_;  // owned by the picture box
};

}  // namespace platform
