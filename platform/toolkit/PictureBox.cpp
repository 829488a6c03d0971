// SPDX-License-Identifier: GPL-3.0-or-later
#include "PictureBox.h"

#include <algorithm>
#include <cmath>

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
        if (shape->moveQueued_) {
            settleMove(*shape);
            movedShapes_.erase(std::remove(movedShapes_.begin(), movedShapes_.end(), shape), movedShapes_.end());
        }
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

PixelBox PictureBox::pixelBoxOf(float left, float top, float width, float height) {
    return {twipsToPixels(left), twipsToPixels(top), twipsToPixels(width), twipsToPixels(height)};
}

PixelBox PictureBox::pixelBoxOf(const Shape& s) { return pixelBoxOf(s.left(), s.top(), s.width(), s.height()); }

namespace {

// floor without the library call.
long floorOf(double v) {
    const long t = static_cast<long>(v);
    return t - static_cast<long>(v < static_cast<double>(t));
}

// The pixels a shape at this place may cover, found with a multiplication
// where pixelBoxOf rounds four quotients: a little larger than its box (a
// pixel at most each way), never smaller. A shape rounds its place and its
// size each to the nearest pixel, so it starts no further left than its place
// less half a pixel and ends no further right than its place plus its size
// plus one.
PixelBox coveringBox(double left, double top, double width, double height) {
    constexpr double kPixelsPerTwip = 1.0 / kTwipsPerPixel, kSlack = 1e-6;
    const double x = left * kPixelsPerTwip, y = top * kPixelsPerTwip;
    const double w = width * kPixelsPerTwip, h = height * kPixelsPerTwip;
    const long x0 = floorOf(x - 0.5 - kSlack), y0 = floorOf(y - 0.5 - kSlack);
    const long x1 = floorOf(x + w + 1 + kSlack), y1 = floorOf(y + h + 1 + kSlack);
    return {static_cast<int>(x0), static_cast<int>(y0), static_cast<int>(x1 - x0), static_cast<int>(y1 - y0)};
}

// Far outside any screen (or not a number), the exact box decides.
bool nearScreen(double left, double top, double width, double height) {
    constexpr double kFar = 1e10;
    return std::fabs(left) + std::fabs(width) < kFar && std::fabs(top) + std::fabs(height) < kFar;
}

// The box to paint again for a shape at this place: none when it covers no
// pixel; far outside any screen (or not a number), its exact box.
PixelBox dirtyBoxAt(double left, double top, double width, double height) {
    if (!(width > 0 && height > 0)) return {};
    if (!nearScreen(left, top, width, height))
        return PictureBox::pixelBoxOf(static_cast<float>(left), static_cast<float>(top), static_cast<float>(width),
                                      static_cast<float>(height));
    return coveringBox(left, top, width, height);
}

}  // namespace

void PictureBox::shapeArea(const Shape& s) {
    addDirtyBox(dirtyBoxAt(s.left(), s.top(), s.width(), s.height()));
    markDirtyOnce();
}

void PictureBox::shapeMoving(Shape& s) {
    if (!wholeDirty_ && !s.moveQueued_) {
        s.moveQueued_ = true;
        s.shownLeft_ = s.left_;
        s.shownTop_ = s.top_;
        s.shownWidth_ = s.width_;
        s.shownHeight_ = s.height_;
        movedShapes_.push_back(&s);
    }
    markDirtyOnce();
}

void PictureBox::settleMoves() const {
    for (Shape* s : movedShapes_) settleMove(*s);
    movedShapes_.clear();
}

// A small step is one box over both places; a jump, a box for each.
void PictureBox::settleMove(Shape& s) const {
    s.moveQueued_ = false;
    const PixelBox before = dirtyBoxAt(s.shownLeft_, s.shownTop_, s.shownWidth_, s.shownHeight_);
    const PixelBox after = dirtyBoxAt(s.left(), s.top(), s.width(), s.height());
    if (before.w > 0 && after.w > 0 && nearScreen(s.shownLeft_, s.shownTop_, s.shownWidth_, s.shownHeight_) &&
        nearScreen(s.left(), s.top(), s.width(), s.height())) {
        const int x0 = std::min(before.x, after.x), y0 = std::min(before.y, after.y);
        const int x1 = std::max(before.x + before.w, after.x + after.w);
        const int y1 = std::max(before.y + before.h, after.y + after.h);
        const double both = double(x1 - x0) * (y1 - y0);
        const double each = double(before.w) * before.h + double(after.w) * after.h;
        if (both <= 2 * each) return addDirtyBox({x0, y0, x1 - x0, y1 - y0});
    }
    addDirtyBox(before);
    addDirtyBox(after);
}

void PictureBox::repainted() {
    for (Shape* s : movedShapes_) s->moveQueued_ = false;
    movedShapes_.clear();
    dirty_ = false;
    wholeDirty_ = false;
    dirtyBoxes_.clear();
}

namespace {

// Past this many boxes a repaint of the whole box costs less than the bookkeeping.
constexpr std::size_t kMostDirtyBoxes = 4096;

}  // namespace

void PictureBox::addDirtyBox(const PixelBox& b) const {
    if (!wholeDirty_ && b.w > 0 && b.h > 0) {
        if (dirtyBoxes_.size() >= kMostDirtyBoxes) {
            wholeDirty_ = true;
            dirtyBoxes_.clear();
        } else if (dirtyBoxes_.empty() || !(dirtyBoxes_.back() == b)) {
            dirtyBoxes_.push_back(b);
        }
    }
}

void PictureBox::markDirtyOnce() {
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
