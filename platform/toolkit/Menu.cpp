// SPDX-License-Identifier: GPL-3.0-or-later
#include "Menu.h"

namespace platform {

MenuItem::MenuItem(std::string name, std::string caption, MenuItem* parent)
    : name_(std::move(name)), caption_(std::move(caption)), parent_(parent) {}

void MenuItem::changed() {
    if (observer_) observer_(*this);
}

void MenuItem::setCaption(std::string c) {
    if (caption_ == c) return;
    caption_ = std::move(c);
    changed();
}

void MenuItem::setEnabled(bool v) {
    if (enabled_ == v) return;
    enabled_ = v;
    changed();
}

void MenuItem::setChecked(bool v) {
    if (checked_ == v) return;
    checked_ = v;
    changed();
}

void MenuItem::setVisible(bool v) {
    if (visible_ == v) return;
    visible_ = v;
    changed();
}

void MenuItem::setShortcut(std::string s) {
    shortcut_ = std::move(s);
    changed();
}

MenuItem& MenuItem::add(std::string name, std::string caption) {
    items_.push_back(std::make_unique<MenuItem>(std::move(name), std::move(caption), this));
    return *items_.back();
}

MenuItem* MenuItem::find(const std::string& name) {
    if (name_ == name) return this;
    for (auto& item : items_)
        if (MenuItem* found = item->find(name)) return found;
    return nullptr;
}

bool MenuItem::reachable() const {
    for (const MenuItem* m = this; m; m = m->parent_)
        if (!m->enabled_ || !m->visible_) return false;
    return true;
}

void MenuItem::click() {
    if (reachable() && onClick) onClick();
}

}  // namespace platform
