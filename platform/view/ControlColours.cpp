// SPDX-License-Identifier: GPL-3.0-or-later
#include "ControlColours.h"

#include "platform/toolkit/Container.h"

namespace platform::view {

Rgb backBehind(const Control& c) {
    const Control* at = &c;
    while (at->transparent() && at->parent()) at = at->parent();
    return at->backColor();
}

Rgb readableTextColourOf(const Control& c) {
    if (c.kind() != ControlKind::Label && c.kind() != ControlKind::Button) return c.foreColor();
    return readableOn(c.foreColor(), backBehind(c));
}

}  // namespace platform::view
