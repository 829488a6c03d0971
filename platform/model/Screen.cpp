#include "Screen.h"

namespace platform {

ScreenInfo& screen() {
    static ScreenInfo info;
    return info;
}

}  // namespace platform
