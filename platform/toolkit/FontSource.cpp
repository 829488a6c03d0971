// SPDX-License-Identifier: GPL-3.0-or-later
#include "FontSource.h"

#include "FontFace.h"

namespace platform {

namespace {

// Empty: the system's font folders, mapped.
FontSource& source() {
    static FontSource s;
    return s;
}

// A file name is looked up only in these folders: nothing of it is a path.
bool plainName(const std::string& file) {
    return !file.empty() && file.find('/') == std::string::npos && file.find('\\') == std::string::npos &&
           file != "." && file != "..";
}

}  // namespace

FileBytes mappedSystemFontFile(const std::string& file) {
    if (!plainName(file)) return {};
    static const char* const folders[] = {
        "/usr/share/fonts/truetype/liberation2/",
        "/usr/share/fonts/truetype/liberation/",
        "/usr/share/fonts/truetype/dejavu/",
        "/usr/share/fonts/opentype/urw-base35/",
    };
    for (const char* folder : folders) {
        FileBytes bytes = FileBytes::map(std::string(folder) + file);
        if (!bytes.empty()) return bytes;
    }
    return {};
}

std::vector<unsigned char> systemFontFile(const std::string& file) {
    const FileBytes mapped = mappedSystemFontFile(file);
    return std::vector<unsigned char>(mapped.data(), mapped.data() + mapped.size());
}

void setFontSource(FontSource s) {
    source() = std::move(s);
    forgetFontFaces();
}

FileBytes readFontFile(const std::string& file) {
    return source() ? FileBytes::hold(source()(file)) : mappedSystemFontFile(file);
}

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
