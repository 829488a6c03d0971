// The picture of a window as the model paints it, at one pixel a model pixel.
#include "Front.h"

#if __has_include("platform/model/PngFile.h") && __has_include("platform/model/WindowPainter.h")
#include "platform/model/PngFile.h"
#include "platform/model/WindowPainter.h"

namespace headless {

bool ModelFront::savePicture(const platform::Window& w, const std::string& path) {
    return platform::writePng(platform::paintWindow(w), path);
}

}  // namespace headless
#else
#include <iostream>

namespace headless {

// Until the model paints whole windows, pictures come from vesmora-pictures.
bool ModelFront::savePicture(const platform::Window&, const std::string&) {
    std::cerr << "pictures of windows are made by vesmora-pictures in this build\n";
    return false;
}

}  // namespace headless
#endif
