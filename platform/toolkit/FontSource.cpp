// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontSource.h"

#include <fstream>

#include "FontFace.h"

namespace platform {

namespace {

FontSource& source() {
    static FontSource s = systemFontFile;
    return s;
}

// A file name is looked up only in these folders: nothing of it is a path.
bool plainName(const std::string& file) {
    return !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
           file != "." && file != "..";
}

}  // namespace

std::vector<unsigned char> systemFontFile(const std::string& file) {
    if (!plainName(file)) return {};
    static const char* const folders[] = {
        "/usr/share/fonts/truetype/liberation2/",
        "/usr/share/fonts/truetype/liberation/",
        "/usr/share/fonts/truetype/dejavu/",
        "/usr/share/fonts/opentype/urw-base35/",
    };
    for (const char* folder : folders) {
        // In one read of the file's size, not grown a byte at a time.
        std::ifstream in(std::string(folder) + file, std::ios::binary | std::ios::ate);
        if (!in) continue;
        const std::streamoff size = in.tellg();
        if (size <= 0) continue;
        std::vector<unsigned char> bytes(static_cast<std::size_t>(size));
        in.seekg(0);
        in.read(reinterpret_cast<char*>(bytes.data()), size);
        bytes.resize(static_cast<std::size_t>(in.gcount()));
        if (!bytes.empty()) return bytes;
    }
    return {};
}

void setFontSource(FontSource s) {
    source() = s ? std::move(s) : FontSource(systemFontFile);
    forgetFontFaces();
}

std::vector<unsigned char> readFontFile(const std::string& file) { return source()(file); }

const std::vector<std::string>& fontFileNames() {
    static const std::vector<std::string> names = {
        "LiberationSans-Regular.ttf",
        "LiberationSans-Bold.ttf",
        "LiberationSans-Italic.ttf",
        "LiberationSans-BoldItalic.ttf",
        "LiberationSerif-Italic.ttf",
        "Z003-MediumItalic.otf",
        "DejaVuSans.ttf",
        "DejaVuSans-Bold.ttf",
        "DejaVuSans-Oblique.ttf",
        "DejaVuSans-BoldOblique.ttf",
    };
    return names;
}

}  // namespace platform
