#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "Container.h"
#include "Shape.h"
#include "Surface.h"

namespace platform {

enum class MouseButton { None = 0, Left = 1, Right = 2, Middle = 4 };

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

    // A picture file shown in the box (drawn into the surface, unscaled).
    bool loadPicture(const std::string& path);

    // Mouse events, in twips inside the box.
    std::function<void(MouseButton, float x, float y)> onMouseDown;
    std::function<void(MouseButton, float x, float y)> onMouseMove;

    // Called by shapes; tells the observer once until the next repaint.
    void shapesChanged() {
        if (!dirty_) markDirty();
    }
    bool needsRepaint() const { return dirty_; }
    void repainted() { dirty_ = false; }
    // Tells the observer that the raster changed (after drawing calls).
    void surfaceChanged() { shapesChanged(); }

protected:
    void contentChanged() override;

private:
    void markDirty();
    Surface surface_;
    std::vector<std::unique_ptr<Shape>> shapes_;
    std::vector<Shape*> zOrder_;
    bool dirty_ = false;
};

}  // namespace platform
