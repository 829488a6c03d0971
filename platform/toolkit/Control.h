// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>

#include "Rgb.h"

namespace platform {

class Container;

enum class ControlKind { Window, PictureBox, Label, Button, TextBox, ScrollBar, Shape };
enum class TextAlign { Left, Right, Center };
enum class Pointer { Default, Busy, Crosshair, Custom };

// What changed on a control since whoever shows it last looked: one bit a
// group of properties, so that the binding puts only those on its widget.
namespace change {
inline constexpr unsigned kGeometry = 1u << 0;
inline constexpr unsigned kVisible = 1u << 1;
inline constexpr unsigned kEnabled = 1u << 2;
inline constexpr unsigned kCaption = 1u << 3;
inline constexpr unsigned kColours = 1u << 4;  // back and fore colour, transparency, border, alignment
inline constexpr unsigned kFont = 1u << 5;
inline constexpr unsigned kPointer = 1u << 6;
inline constexpr unsigned kContent =
    1u << 7;  // what only this kind of control has (a scroll bar's value, a box's picture)
inline constexpr unsigned kAll = ~0u;
}  // namespace change

struct Font {
    std::string family = "MS Sans Serif";
    float size = 8.25f;
    bool bold = false;
    bool italic = false;
    bool operator==(const Font&) const = default;
};

// A control as the programs see it: geometry in twips kept exactly as set,
// caption, visibility, colours and font. Whoever shows it (the Qt binding)
// registers as observer and is told after every change.
class Control {
public:
    using Observer = std::function<void(Control&)>;

    Control(ControlKind kind, std::string name);
    virtual ~Control();
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;

    ControlKind kind() const { return kind_; }
    const std::string& name() const { return name_; }
    Container* parent() const { return parent_; }

    float left() const { return left_; }
    float top() const { return top_; }
    float width() const { return width_; }
    float height() const { return height_; }
    void setLeft(float v);
    void setTop(float v);
    void setWidth(float v);
    void setHeight(float v);
    void move(float left, float top);
    void move(float left, float top, float width, float height);

    bool visible() const { return visible_; }
    void setVisible(bool v);
    void show() { setVisible(true); }
    void hide() { setVisible(false); }
    bool enabled() const { return enabled_; }
    void setEnabled(bool v);

    // Caption of labels, buttons and windows; text of text boxes.
    const std::string& caption() const { return caption_; }
    void setCaption(std::string text);

    Rgb backColor() const { return backColor_; }
    void setBackColor(Rgb c);
    // A transparent control shows what lies behind it instead of its back colour.
    bool transparent() const { return transparent_; }
    void setTransparent(bool v);
    Rgb foreColor() const { return foreColor_; }
    void setForeColor(Rgb c);

    const Font& font() const { return font_; }
    void setFont(Font f);
    void setFontSize(float size);

    bool border() const { return border_; }
    void setBorder(bool v);
    TextAlign alignment() const { return alignment_; }
    void setAlignment(TextAlign a);
    Pointer pointer() const { return pointer_; }
    void setPointer(Pointer p);

    // For assistive technology: the name of a control that has no caption to
    // be named by (a scroll bar, a box, a text box, a label or button whose
    // caption is empty), and a description.
    const std::string& accessibleName() const { return accessibleName_; }
    void setAccessibleName(std::string v);
    const std::string& accessibleDescription() const { return accessibleDescription_; }
    void setAccessibleDescription(std::string v);
    // Place in the keyboard's Tab order among the controls of its window; the
    // unnumbered ones (-1) follow the numbered ones in the order they were made.
    // Read when the window is bound.
    int tabIndex() const { return tabIndex_; }
    void setTabIndex(int v) { tabIndex_ = v; }

    void setObserver(Observer o) { observer_ = std::move(o); }
    // The changes since the last call (change:: bits), for the observer.
    unsigned takeChanges() {
        const unsigned c = changes_;
        changes_ = 0;
        return c;
    }

protected:
    void changed(unsigned what = change::kAll);
    virtual void contentChanged() {}

private:
    friend class Container;
    ControlKind kind_;
    std::string name_;
    Container* parent_ = nullptr;
    float left_ = 0, top_ = 0, width_ = 0, height_ = 0;
    bool visible_ = true;
    bool enabled_ = true;
    std::string caption_;
    Rgb backColor_{255, 255, 255};
    bool transparent_ = false;
    Rgb foreColor_{0, 0, 0};
    Font font_;
    bool border_ = false;
    TextAlign alignment_ = TextAlign::Left;
    Pointer pointer_ = Pointer::Default;
    std::string accessibleName_;
    std::string accessibleDescription_;
    int tabIndex_ = -1;
    Observer observer_;
    unsigned changes_ = change::kAll;
};

}  // namespace platform
