// SPDX-License-Identifier: GPL-3.0-or-later
#include "Caption.h"

namespace platform::view {

std::string shownCaption(const Font& font, const std::string& caption) {
    if (font.family != "Wingdings") return caption;
    std::string shown;
    shown.reserve(caption.size());
    for (char c : caption) shown += c == 'n' ? std::string("\u25A0") : std::string(1, c);
    return shown;
}

std::string withoutAccessMarks(const std::string& caption) {
    std::string out;
    out.reserve(caption.size());
    for (std::size_t i = 0; i < caption.size(); ++i) {
        if (caption[i] == '&' && i + 1 < caption.size()) ++i;
        out += caption[i];
    }
    return out;
}

std::string symbolText(ButtonSymbol symbol) {
    switch (symbol) {
        case ButtonSymbol::Start: return "\u25B6";
        case ButtonSymbol::Stop: return "\u25A0";
        case ButtonSymbol::None: break;
    }
    return {};
}

}  // namespace platform::view
