// SPDX-License-Identifier: GPL-3.0-or-later
#include "Binding.h"

namespace platform::view {

void bindWindows(Binding& binding, const std::vector<Window*>& windows) {
    for (Window* w : windows) binding.show(*w);
}

void releaseWindows(Binding& binding, const std::vector<Window*>& windows) {
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) binding.release(**it);
}

}  // namespace platform::view
