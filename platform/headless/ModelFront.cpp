// SPDX-License-Identifier: GPL-3.0-or-later
#include "Front.h"

#include "platform/system/Deferred.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/Screen.h"
#include "platform/toolkit/Twips.h"

namespace headless {

bool ModelFront::setUp(const std::string&, int width, int height) {
    // A maximised window takes the whole screen: there is no panel on it.
    platform::screen().widthTwips = platform::pixelsToTwips(width);
    platform::screen().heightTwips = platform::pixelsToTwips(height);
    platform::resetDesktop();
    return true;
}

void ModelFront::afterCommand() { platform::runPendingTasks(); }

}  // namespace headless
