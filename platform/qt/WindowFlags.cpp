// SPDX-License-Identifier: GPL-3.0-or-later
#include "WindowFlags.h"

namespace platform::qt {

// Maps a model window's settings to Qt flags; the first matching test wins, so a missing control
// box outranks a fixed border.
Qt::WindowFlags windowFlagsFor(const Window& w) {
    const Qt::WindowFlags titled = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    if (!w.controlBox()) return titled;
    if (w.fixedBorder()) return titled | Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint;
    if (!w.maxButton())
        return titled | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
    // No CustomizeWindowHint here, so Qt supplies its default title-bar buttons.
    return Qt::Window;
}

}  // namespace platform::qt
