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
        if (shape->visible()) shapeArea(*shape);
        shapes_.erase(it);
    }
}

void PictureBox::bringToFront(Shape* shape) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), shape);
    if (it == zOrder_.end()) return;
    std::rotate(it, it + 1, zOrder_.end());
    if (shape->visible()) shapeArea(*shape);
}

void PictureBox::sendToBack(Shape* shape) {
    auto it = std::find(zOrder_.begin(), zOrder_.end(), shape);
    if (it == zOrder_.end()) return;
    std::rotate(zOrder_.begin(), it, it + 1);
    if (shape->visible()) shapeArea(*shape);
}

// Only the last move of each shape decides where it ends: at the back the
// shapes whose last move sent them there, the latest first; in front those
// brought forward, the latest last; between them the others as they were.
void PictureBox::moveInZOrder(std::span<const ZMove> moves) {
    auto ours = [this](const Shape* s) { return s != nullptr && &s->owner_ == this; };
    for (std::size_t t = 0; t < moves.size(); ++t)
        if (ours(moves[t].shape)) moves[t].shape->zLastMove_ = t + 1;
    auto isLastMove = [&](std::size_t t) { return ours(moves[t].shape) && moves[t].shape->zLastMove_ == t + 1; };

    zScratch_.clear();
    zScratch_.reserve(zOrder_.size());
    for (std::size_t t = moves.size(); t-- > 0;)
        if (!moves[t].toFront && isLastMove(t)) zScratch_.push_back(moves[t].shape);
    const std::size_t backEnd = zScratch_.size();
    for (Shape* s : zOrder_)
        if (s->zLastMove_ == 0) zScratch_.push_back(s);
    const std::size_t frontBegin = zScratch_.size();
    for (std::size_t t = 0; t < moves.size(); ++t)
        if (moves[t].toFront && isLastMove(t)) zScratch_.push_back(moves[t].shape);

    const bool moved = backEnd > 0 || frontBegin < zScratch_.size();
    for (std::size_t k = 0; k < backEnd; ++k) zScratch_[k]->zLastMove_ = 0;
    for (std::size_t k = frontBegin; k < zScratch_.size(); ++k) zScratch_[k]->zLastMove_ = 0;
    zOrder_.swap(zScratch_);
    // Each shape moved in the order is painted again where it lies.
    for (std::size_t k = 0; k < zOrder_.size(); ++k)
        if ((k < backEnd || k >= frontBegin) && zOrder_[k]->visible()) shapeArea(*zOrder_[k]);
    if (moved && !dirty_) markDirty();
}

bool PictureBox::loadPicture(const std::string& path) {
    const bool ok = surface_.drawPicture(path);
    surfaceChanged();
    return ok;
}

PixelBox PictureBox::pixelBoxOf(const Shape& s) {
    return {twipsToPixels(s.left()), twipsToPixels(s.top()), twipsToPixels(s.width()), twipsToPixels(s.height())};
}

namespace {

// Past this many boxes a repaint of the whole box costs less than the bookkeeping.
constexpr std::size_t kMostDirtyBoxes = 4096;

}  // namespace

void PictureBox::shapeArea(const Shape& s) {
    if (!wholeDirty_) {
        const PixelBox b = pixelBoxOf(s);
        if (b.w > 0 && b.h > 0) {
            if (dirtyBoxes_.size() >= kMostDirtyBoxes) {
                wholeDirty_ = true;
                dirtyBoxes_.clear();
            } else if (dirtyBoxes_.empty() || !(dirtyBoxes_.back() == b)) {
                dirtyBoxes_.push_back(b);
            }
        }
    }
    if (!dirty_) markDirty();
}

void PictureBox::surfaceChanged() {
    wholeDirty_ = true;
    dirtyBoxes_.clear();
    if (!dirty_) markDirty();
}

void PictureBox::markDirty() {
    dirty_ = true;
    changed(change::kContent);
}

void PictureBox::contentChanged() {
    // A new background colour clears the drawing, as on the desktop.
    const uint64_t before = surface_.revision();
    if (!(surface_.backColor() == backColor())) {
        surface_.setBackColor(backColor());
        surface_.clear();
    }
    surface_.resizePixels(twipsToPixels(width()), twipsToPixels(height()));
    if (surface_.revision() != before) {
        wholeDirty_ = true;
        dirtyBoxes_.clear();
    }
}

}  // namespace platform
