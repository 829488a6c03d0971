// SPDX-License-Identifier: GPL-3.0-or-later
#include "Container.h"

#include <algorithm>

namespace platform {

Container::~Container() {
    for (Control* c : children_) c->parent_ = nullptr;
}

void Container::addChild(Control* c) {
    if (c->parent_) c->parent_->removeChild(c);
    c->parent_ = this;
    children_.push_back(c);
}

void Container::removeChild(Control* c) {
    auto it = std::find(children_.begin(), children_.end(), c);
    if (it == children_.end()) return;
    children_.erase(it);
    c->parent_ = nullptr;
}

}  // namespace platform
