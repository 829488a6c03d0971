// SPDX-License-Identifier: GPL-3.0-or-later
// The picture of a window as the model paints it, at one pixel a model pixel.
#include "Front.h"
#include "platform/toolkit/PngFile.h"
#include "platform/toolkit/WindowPainter.h"

namespace headless {

bool ModelFront::savePicture(const platform::Window& w, const std::string& path) {
    return platform::writePng(platform::paintWindow(w), path);
}

}  // namespace headless
