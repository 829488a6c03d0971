// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "Container.h"
#include "Shape.h"
#include "Surface.h"

namespace platform {

// One move of a shape in a picture box's z-order: to the front or to the back.
struct ZMove {
    Shape* shape;
    bool toFront;
};

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

// A rectangle of model pixels (15 twips each): left, top, width, height.
struct PixelBox {
    int x = 0, y = 0, w = 0, h = 0;
    bool operator==(const PixelBox&) const = default;
};

// A picture box: a container with a persistent drawing surface and shapes
// painted over it in z-order (first in the list is at the back).
class PictureBox : public Container {
public:
    explicit PictureBox(std::string name);
    ~PictureBox() override;

    Surface& surface() { return surface_; }
    const Surface& surface() const { return surface_; }

    Shape& addShape(std::string name, ShapeType type);
    void removeShape(Shape* shape);
    const std::vector<Shape*>& zOrder() const { return zOrder_; }
    void bringToFront(Shape* shape);
    void sendToBack(Shape* shape);
    // The moves made one after the other, as bringToFront and sendToBack
    // would make them, in one pass over the list. Shapes of other boxes are
    // left alone.
    void moveInZOrder(std::span<const ZMove> moves);

    // A picture file shown in the box (drawn into the surface, unscaled).
    bool loadPicture(const std::string& path);

    // Mouse events, in twips inside the box.
    std::function<void(MouseButton, float x, float y)> onMouseDown;
    std::function<void(MouseButton, float x, float y)> onMouseMove;

    // Called by shapes: the place a shape covers on screen has to be painted
    // again (before a change, where it was; after it, where it is). Tells the
    // observer once until the next repaint.
    void shapeArea(const Shape& s);
    // Called by a shown shape about to move: where it is now and where it
    // goes are both painted again. The boxes are worked out when they are
    // asked for, once however often the shape moved meanwhile.
    void shapeMoving(Shape& s);
    // Tells the observer that the raster changed (after drawing calls): the
    // whole box is painted again.
    void surfaceChanged();
    bool needsRepaint() const { return dirty_; }
    // What has to be painted again since the last repaint: the whole box, or
    // only these boxes (model pixels; they may overlap).
    bool wholeBoxDirty() const {
        settleMoves();
        return wholeDirty_;
    }
    const std::vector<PixelBox>& dirtyBoxes() const {
        settleMoves();
        return dirtyBoxes_;
    }
    void repainted();
    // The pixels a shape covers on screen (its box, rounded to pixels).
    static PixelBox pixelBoxOf(const Shape& s);
    static PixelBox pixelBoxOf(float left, float top, float width, float height);

protected:
    void contentChanged() override;

private:
    void markDirty();
    void markDirtyOnce();
    void addDirtyBox(const PixelBox& b) const;
    // The boxes of the shapes moved since they were last asked for.
    void settleMoves() const;
    void settleMove(Shape& s) const;
    Surface surface_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    std::vector<Shape*> zOrder_;
    std::vector<Shape*> zScratch_;  // the new order while moveInZOrder builds it
    bool dirty_ = false;
    // What to paint again; filled in as it is asked for, hence mutable.
    mutable bool wholeDirty_ = false;
    mutable std::vector<PixelBox> dirtyBoxes_;
    mutable std::vector<Shape*> movedShapes_;
};

}  // namespace platform
