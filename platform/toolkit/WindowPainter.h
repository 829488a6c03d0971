// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include "Raster.h"
#include "Window.h"

namespace platform {

// The picture of a window as the pupil sees it, one pixel a model pixel
// (15 twips), without any toolkit: the menu bar's captions at the top, then
// the client area with its back colour and picture and every visible control
// by kind, in the order they lie on one another (a container's later children
// over its earlier ones). Maximised, the window is as large as the screen;
// otherwise as large as it is and as its controls reach.
Raster paintWindow(const Window& w);

// The height of the menu bar in pixels (0 for a window without visible menus).
int menuBarHeight(const Window& w);

}  // namespace platform
