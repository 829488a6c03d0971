// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the headless runners dump of the windows: every control as the window
// shows it, the menu items, the timers and the shapes.
#include "platform/headless/Json.h"
#include "platform/toolkit/Control.h"
#include "platform/toolkit/Shape.h"
#include "platform/toolkit/Window.h"

namespace headless {

// Whether the user can reach a control: it and every picture box around it
// are visible and enabled.
bool reachable(const platform::Control& c);

JsonArray colour(platform::Rgb c);
// Kind, caption, geometry in twips, font, colours, visible, enabled and the
// kind's own values (a scroll bar's value and range, a text box's lines).
JsonObject controlState(const platform::Control& c);
// The window's caption, state and geometry, every control by name, the menu
// items (caption, enabled, check mark, visible, shortcut) and the timers.
JsonObject windowState(platform::Window& w);
JsonObject shapeState(const platform::Shape& s);

}  // namespace headless
