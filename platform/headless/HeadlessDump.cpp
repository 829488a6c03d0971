// SPDX-License-Identifier: GPL-3.0-or-later
#include "HeadlessDump.h"

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/ScrollBar.h"
#include "platform/toolkit/TextBox.h"

namespace headless {

namespace {

const char* kindName(platform::ControlKind k) {
    switch (k) {
        case platform::ControlKind::Window: return "Window";
        case platform::ControlKind::PictureBox: return "PictureBox";
        case platform::ControlKind::Label: return "Label";
        case platform::ControlKind::Button: return "Button";
        case platform::ControlKind::TextBox: return "TextBox";
        case platform::ControlKind::ScrollBar: return "ScrollBar";
        case platform::ControlKind::Shape: return "Shape";
    }
    return "?";
}

const char* alignmentName(platform::TextAlign a) {
    return a == platform::TextAlign::Left ? "left" : a == platform::TextAlign::Right ? "right" : "center";
}

const char* stateName(platform::WindowState s) {
    return s == platform::WindowState::Normal      ? "normal"
           : s == platform::WindowState::Minimized ? "minimized"
                                                   : "maximized";
}

void collectMenuItems(const platform::MenuItem& item, JsonObject& out) {
    for (const auto& child : item.items()) {
        JsonObject m{{"caption", child->caption()}, {"enabled", child->enabled()},   {"checked", child->checked()},
                     {"visible", child->visible()}, {"shortcut", child->shortcut()}, {"reachable", child->reachable()}};
        if (child->parent() && child->parent()->parent()) m["menu"] = child->parent()->name();
        out[child->name()] = m;
        collectMenuItems(*child, out);
    }
}

}  // namespace

bool reachable(const platform::Control& c) {
    for (const platform::Control* k = &c; k && k->kind() != platform::ControlKind::Window; k = k->parent())
        if (!k->visible() || !k->enabled()) return false;
    return true;
}

JsonArray colour(platform::Rgb c) { return JsonArray{c.r, c.g, c.b}; }

// What the window shows of a control, as the program set it (geometry in twips).
JsonObject controlState(const platform::Control& c) {
    const platform::Font& font = c.font();
    JsonObject o{
        {"kind", kindName(c.kind())},
        {"caption", c.caption()},
        {"left", c.left()},
        {"top", c.top()},
        {"width", c.width()},
        {"height", c.height()},
        {"font", JsonObject{{"name", font.family}, {"size", font.size}, {"bold", font.bold}, {"italic", font.italic}}},
        {"backColor", colour(c.backColor())},
        {"foreColor", colour(c.foreColor())},
        {"transparent", c.transparent()},
        {"border", c.border()},
        {"alignment", alignmentName(c.alignment())},
        {"visible", c.visible()},
        {"enabled", c.enabled()},
        {"reachable", reachable(c)}};
    if (c.parent() && c.parent()->kind() != platform::ControlKind::Window) o["parent"] = c.parent()->name();
    if (c.kind() == platform::ControlKind::ScrollBar) {
        const auto& s = static_cast<const platform::ScrollBar&>(c);
        o["value"] = s.value();
        o["min"] = s.min();
        o["max"] = s.max();
        o["smallChange"] = s.smallChange();
        o["largeChange"] = s.largeChange();
    } else if (c.kind() == platform::ControlKind::TextBox) {
        const auto& t = static_cast<const platform::TextBox&>(c);
        o["multiLine"] = t.multiLine();
        o["scrollBar"] = t.verticalScrollBar();
    } else if (c.kind() == platform::ControlKind::Label) {
        o["autoSize"] = static_cast<const platform::Label&>(c).autoSize();
    } else if (c.kind() == platform::ControlKind::Button) {
        o["graphical"] = static_cast<const platform::Button&>(c).graphical();
    }
    return o;
}

// A window with every control, its menu items and its timers.
JsonObject windowState(platform::Window& w) {
    JsonObject controls, timers, items;
    for (const auto& c : w.controls()) controls[c->name()] = controlState(*c);
    for (const auto& t : w.timers())
        timers[t->name()] = JsonObject{{"interval", t->interval()}, {"enabled", t->enabled()}};
    collectMenuItems(w.menuBar(), items);
    return JsonObject{
        {"caption", w.caption()},
        {"loaded", w.loaded()},
        {"state", stateName(w.state())},
        {"left", w.left()},
        {"top", w.top()},
        {"width", w.width()},
        {"height", w.height()},
        {"backColor", colour(w.backColor())},
        {"font",
         JsonObject{
             {"name", w.font().family}, {"size", w.font().size}, {"bold", w.font().bold}, {"italic", w.font().italic}}},
        {"controlBox", w.controlBox()},
        {"fixedBorder", w.fixedBorder()},
        {"picture", w.picture()},
        {"controls", controls},
        {"menuItems", items},
        {"timers", timers}};
}

JsonObject shapeState(const platform::Shape& s) {
    return JsonObject{{"kind", s.type() == platform::ShapeType::Circle ? "circle" : "rectangle"},
                      {"left", s.left()},
                      {"top", s.top()},
                      {"width", s.width()},
                      {"height", s.height()},
                      {"fillColor", colour(s.fillColor())},
                      {"borderColor", colour(s.borderColor())},
                      {"border", s.hasBorder()},
                      {"opaque", s.opaque()},
                      {"visible", s.visible()}};
}

}  // namespace headless
