// SPDX-License-Identifier: GPL-3.0-or-later
// Captions as the controls show and read them.
#include <gtest/gtest.h>

#include "platform/view/Caption.h"

using namespace platform;

TEST(Caption, SymbolFontShowsItsSquare) {
    struct Row {
        const char* family;
        const char* caption;
        const char* shown;
    };
    const Row rows[] = {
        {"Wingdings", "n", "\u25A0"}, {"Wingdings", "nan", "\u25A0a\u25A0"}, {"Wingdings", "", ""},
        {"MS Sans Serif", "n", "n"},  {"Arial", "Canvi", "Canvi"},
    };
    for (const Row& r : rows) {
        Font f;
        f.family = r.family;
        EXPECT_EQ(view::shownCaption(f, r.caption), r.shown) << r.family << " " << r.caption;
    }
}

TEST(Caption, AccessMarksAreNotRead) {
    const std::pair<const char*, const char*> rows[] = {
        {"A&juda", "Ajuda"},  {"&Fi", "Fi"},      {"Sal && sucre", "Sal & sucre"},
        {"Final&", "Final&"}, {"Sense", "Sense"}, {"", ""},
        {"&&&x", "&x"},
    };
    for (const auto& [caption, read] : rows) EXPECT_EQ(view::withoutAccessMarks(caption), read) << caption;
}

TEST(Caption, AButtonsSymbolIsTheCharacterThatShowsIt) {
    EXPECT_EQ(view::symbolText(ButtonSymbol::Start), "\u25B6");
    EXPECT_EQ(view::symbolText(ButtonSymbol::Stop), "\u25A0");
    EXPECT_EQ(view::symbolText(ButtonSymbol::None), "");
}
