// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <Qt>

#include "platform/toolkit/Window.h"

namespace platform::qt {

// The title-bar buttons a model window asks for. Without a control box the
// window has a title bar with its caption and no buttons at all; a fixed
// border keeps only the close button; a window without a maximise button
// keeps the others.
Qt::WindowFlags windowFlagsFor(const Window& w);

}  // namespace platform::qt
