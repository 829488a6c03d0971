// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstddef>
#include <string>

#include "Rgb.h"

namespace platform {

class PictureBox;

enum class ShapeType { Rectangle, Circle };

// A circle or rectangle shape inside a picture box. Shapes are not drawn into
// the raster: the box paints them over it, in its z-order, at every repaint.
class Shape {
public:
    Shape(PictureBox& owner, std::string name, ShapeType type);

    const std::string& name() const { return name_; }
    ShapeType type() const { return type_; }

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void move(float left, float top);
    void move(float left, float top, float width, float height);
    void setSize(float width, float height);

    Rgb fillColor() const { return fillColor_; }
    void setFillColor(Rgb c);
    Rgb borderColor() const { return borderColor_; }
    void setBorderColor(Rgb c);
    bool hasBorder() const { return hasBorder_; }
    void setHasBorder(bool v);
    bool opaque() const { return opaque_; }
    void setOpaque(bool v);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }

    void bringToFront();
    void sendToBack();

    // Copies every property but the name (what loading an array element does).
    void copyLookFrom(const Shape& other);

private:
    friend class PictureBox;
    void changed();
    void place(float left, float top, float width, float height);
    PictureBox& owner_;
    std::string name_;
    ShapeType type_;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    Rgb fillColor_{255, 255, 255};
    Rgb borderColor_{0, 0, 0};
    bool hasBorder_ = true;
    bool opaque_ = true;
    bool visible_ = true;
    // Scratch of PictureBox::moveInZOrder: the number of the shape's last
    // move in the batch, 0 outside it.
    std::size_t zLastMove_ = 0;
    // Where the shape was shown, kept at its first move after a repaint until
    // its box works out what to paint again.
    bool moveQueued_ = false;
    float shownLeft_ = 0, shownTop_ = 0, shownWidth_ = 0, shownHeight_ = 0;
};

}  // namespace platform
