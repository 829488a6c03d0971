// SPDX-License-Identifier: GPL-3.0-or-later
#include "Screen.h"

namespace platform {

ScreenInfo& screen() {
    static ScreenInfo info;
    return info;
}

}  // namespace platform
