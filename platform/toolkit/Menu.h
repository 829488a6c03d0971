// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace platform {

// A menu item: caption with "&" before its access letter, enabled state,
// check mark, optional shortcut ("Ctrl+A"), and either a submenu or a command.
class MenuItem {
public:
    using Observer = std::function<void(MenuItem&)>;

    MenuItem(std::string name, std::string caption, MenuItem* parent = nullptr);

    const std::string& name() const { return name_; }
    MenuItem* parent() const { return parent_; }
    const std::string& caption() const { return caption_; }
    void setCaption(std::string c);
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);
    bool checked() const { return checked_; }
    void setChecked(bool v);
    bool visible() const { return visible_; }
    void setVisible(bool v);
    const std::string& shortcut() const { return shortcut_; }
    void setShortcut(std::string s);

    MenuItem& add(std::string name, std::string caption);
    const std::vector<std::unique_ptr<MenuItem>>& items() const { return items_; }
    bool hasSubmenu() const { return !items_.empty(); }
    // Finds an item of this subtree by name.
    MenuItem* find(const std::string& name);

    std::function<void()> onClick;
    // What choosing the item does: nothing unless it and its menus are enabled.
    void click();
    bool reachable() const;

    void setObserver(Observer o) { observer_ = std::move(o); }

private:
    void changed();
    std::string name_;
    std::string caption_;
    MenuItem* parent_;
    bool enabled_ = true;
    bool checked_ = false;
    bool visible_ = true;
    std::string shortcut_;
    std::vector<std::unique_ptr<MenuItem>> items_;
    Observer observer_;
};

}  // namespace platform
