// The default reader of window pictures: stb_image, its functions private to
// this file so that no other user of it clashes with them.
#include <memory>

#include "WindowPainter.h"

#if defined(__GNUC__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-function"
#pragma GCC diagnostic ignored "-Wsign-compare"
#pragma GCC diagnostic ignored "-Wmissing-field-initializers"
#pragma GCC diagnostic ignored "-Wimplicit-fallthrough"
#endif
#define STB_IMAGE_STATIC
#define STB_IMAGE_IMPLEMENTATION
#define STBI_ONLY_JPEG
#define STBI_ONLY_PNG
#define STBI_ONLY_BMP
#define STBI_NO_STDIO_WARNING
#include <stb/stb_image.h>
#if defined(__GNUC__)
#pragma GCC diagnostic pop
#endif

namespace platform {

namespace {

// Decodes a picture file into a raster through one replaceable function. readPicture calls
// whatever reader() holds, which is readWithStb until setPictureReader stores another. A failed
// decode in readWithStb yields an empty raster.
Raster readWithStb(const std::string& path) {
    int w = 0, h = 0, channels = 0;
    std::unique_ptr<unsigned char, void (*)(void*)> pixels(stbi_load(path.c_str(), &w, &h, &channels, 3), stbi_image_free);
    if (!pixels || w <= 0 || h <= 0) return {};
    Raster r(w, h);
    const unsigned char* p = pixels.get();
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x, p += 3) r.set(x, y, Rgb{p[0], p[1], p[2]}.argb());
    return r;
}

// The static is built on the first call, so a caller that runs before main still finds a reader.
PictureReader& reader() {
    static PictureReader r = readWithStb;
    return r;
}

}  // namespace

// A reader that tests false puts readWithStb back, so readPicture has something to call.
void setPictureReader(PictureReader r) { reader() = r ? std::move(r) : PictureReader(readWithStb); }

Raster readPicture(const std::string& path) { return path.empty() ? Raster() : reader()(path); }

}  // namespace platform
