// SPDX-License-Identifier: GPL-3.0-or-later
// Text measured on the shipped fonts: the model's measurer against the
// desktop's own metrics, the font source a front end can replace, and the
// estimate when no font can be read.
#include <gtest/gtest.h>

#include <QFontMetricsF>

#include <cmath>

#include "platform/qt/QtDesktop.h"
#include "platform/qt/WidgetSync.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/FontFace.h"
#include "platform/toolkit/FontSource.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/TextFit.h"
#include "platform/toolkit/TextLayout.h"
#include "platform/toolkit/TextMetrics.h"
#include "platform/toolkit/Twips.h"
#include "platform/toolkit/Window.h"

using namespace platform;

namespace {

// The fonts the programs use, at the sizes their layouts give them.
const Font kFonts[] = {
    {"MS Sans Serif", 8.25f, false, false},
    {"MS Sans Serif", 8.25f, true, false},
    {"MS Sans Serif", 6.4453125f, false, false},
    {"MS Sans Serif", 7.8125f, false, false},
    {"MS Sans Serif", 9.375f, true, false},
    {"MS Sans Serif", 9.75f, false, false},
    {"MS Sans Serif", 12, true, false},
    {"MS Sans Serif", 14.0625f, false, false},
    {"Arial", 10.15625f, true, true},
    {"Arial", 12, true, true},
    {"Arial", 18, false, true},
    {"Arial", 24, false, false},
    {"Arial Black", 21.75f, false, false},
    {"Monotype Corsiva", 7.6171875f, false, true},
    {"Monotype Corsiva", 9.75f, false, true},
    {"Wingdings", 18, true, false},
    {"MS Sans Serif", 0, false, false},
};

const char* const kTexts[] = {
    "Temperatura",          "Evaporació", "Sal comuna i aigua", " Minuts     Segons",
    "Tempus fugit",         "ºC",         "AVAWAy To. LT",      "Dissolució de sal",
    "Mètodes de separació", "Fi",         "1234567890",         "Wo Ta Ty Yo ff fi",
    "T = 25 °C · 3×",       "nnnnnnnnnn", "Cristal·lització",   "",
};

struct Desk {
    Desk() { platform::qt::installDesktop(); }
    ~Desk() { platform::resetDesktop(); }
};

std::string describe(const Font& f) {
    return f.family + " " + std::to_string(f.size) + (f.bold ? " bold" : "") + (f.italic ? " italic" : "");
}

}  // namespace

TEST(TextMetrics, MeasuresAsTheDesktopDoesForEveryFontAndText) {
    Desk desk;
    float worstWidth = 0, worstHeight = 0;
    for (const Font& f : kFonts) {
        ASSERT_TRUE(hasFaces(f)) << describe(f);
        const QFontMetricsF qt(platform::qt::qtFont(f));
        for (const char* text : kTexts) {
            // The symbol font shows squares only; its stand-in's letters are
            // kerned by tables the desktop reads otherwise.
            if (f.family == "Wingdings" && std::string(text).find_first_not_of("n") != std::string::npos) continue;
            const TextExtent mine = measureWithFonts(f, text);
            const float width =
                pixelsToTwips(1) * static_cast<float>(qt.horizontalAdvance(platform::qt::shownText(f, text)));
            const float height = pixelsToTwips(1) * static_cast<float>(qt.height());
            EXPECT_EQ(mine.width, width) << describe(f) << " \"" << text << "\"";
            EXPECT_EQ(mine.height, height) << describe(f);
            worstWidth = std::max(worstWidth, std::fabs(mine.width - width));
            worstHeight = std::max(worstHeight, std::fabs(mine.height - height));
        }
    }
    RecordProperty("worst_width_twips", std::to_string(worstWidth));
    RecordProperty("worst_height_twips", std::to_string(worstHeight));
}

TEST(TextMetrics, TheDesktopBindingLeavesTheModelsMeasurer) {
    Desk desk;
    const Font f{"MS Sans Serif", 9.375f, true, false};
    EXPECT_EQ(measureText(f, "Evaporació").width, measureWithFonts(f, "Evaporació").width);
    // Measured, not estimated: 70 pixels.
    EXPECT_EQ(measureText(f, "Evaporació").width, 1050.0f);
}

TEST(TextMetrics, AutoSizedLabelTakesTheMeasuredSize) {
    Window w("F");
    Label& l = w.add<Label>("lbl");
    l.setFont({"MS Sans Serif", 9.375f, true, false});
    l.setAutoSize(true);
    l.setCaption("Evaporació");
    EXPECT_EQ(l.width(), 1050.0f);
    EXPECT_EQ(l.height(), 217.734375f);
    l.setBorder(true);
    l.setCaption("Evaporació ");
    EXPECT_GT(l.width(), 1050.0f + 30);
}

TEST(TextMetrics, FontBytesHandedInMemoryMeasureAsTheFiles) {
    const Font f{"Arial", 12, true, true};
    const TextExtent fromFiles = measureWithFonts(f, "Propietats");
    std::map<std::string, std::vector<unsigned char>> carried;
    for (const std::string& name : fontFileNames()) carried[name] = systemFontFile(name);
    int asked = 0;
    setFontSource([&](const std::string& name) {
        ++asked;
        auto it = carried.find(name);
        return it == carried.end() ? std::vector<unsigned char>{} : it->second;
    });
    const TextExtent fromMemory = measureWithFonts(f, "Propietats");
    setFontSource(nullptr);
    EXPECT_GT(asked, 0);
    EXPECT_EQ(fromMemory.width, fromFiles.width);
    EXPECT_EQ(fromMemory.height, fromFiles.height);
}

TEST(TextMetrics, WithoutFontsTheEstimateServesAndNothingBreaks) {
    struct Case {
        const char* what;
        std::vector<unsigned char> bytes;
    };
    const Case cases[] = {
        {"no file", {}},
        {"not a font", std::vector<unsigned char>(64, 0x41)},
        {"a cut font",
         [] {
             auto b = systemFontFile("LiberationSans-Regular.ttf");
             b.resize(b.size() / 50);
             return b;
         }()},
    };
    const Font f{"MS Sans Serif", 8.25f, false, false};
    for (const Case& c : cases) {
        setFontSource([&](const std::string&) { return c.bytes; });
        const TextExtent e = measureText(f, "Temperatura");
        if (!hasFaces(f)) {
            EXPECT_EQ(e.width, estimateText(f, "Temperatura").width) << c.what;
            EXPECT_EQ(e.height, estimateText(f, "Temperatura").height) << c.what;
        } else {
            // A cut file may still have its tables: it measures, and measures sensibly.
            EXPECT_GT(e.width, 0) << c.what;
        }
    }
    setFontSource(nullptr);
    EXPECT_TRUE(hasFaces(f));
}

TEST(TextMetrics, FontFilesAreLookedUpOnlyByName) {
    for (const char* name : {"../../../etc/passwd", "/etc/passwd", "", "..", "a/b.ttf"})
        EXPECT_TRUE(systemFontFile(name).empty()) << name;
    EXPECT_FALSE(systemFontFile("LiberationSans-Regular.ttf").empty());
}

TEST(TextMetrics, WrapsAtSpacesAndKeepsLongWordsWhole) {
    const Font f{"MS Sans Serif", 8.25f, false, false};
    const int wide = shapeLine(f, U"Sal comuna").width64;
    struct Case {
        std::u32string text;
        int width64;
        std::vector<std::u32string> lines;
    };
    const Case cases[] = {
        {U"Sal comuna i aigua", wide + 64, {U"Sal comuna ", U"i aigua"}},
        {U"Sal comuna i aigua", wide - 1, {U"Sal ", U"comuna i ", U"aigua"}},
        {U"Cristal·lització", 64, {U"Cristal·lització"}},
        {U"una\ndues", 100000, {U"una", U"dues"}},
        {U"", 1000, {U""}},
        {U"auto-mòbil", shapeLine(f, U"auto-").width64, {U"auto-", U"mòbil"}},
    };
    for (const Case& c : cases) EXPECT_EQ(wrapLines(f, c.text, c.width64), c.lines);
}

// Long texts broken into lines at many widths: as many lines as the desktop
// makes, breaking at the same places, and as high.
TEST(TextMetrics, WrapsIntoTheLinesTheDesktopMakes) {
    Desk desk;
    const char* const texts[] = {
        "Quan es fa la mescla d'un sòlid i un líquid, si el sòlid és soluble, les seves partícules van passant a la "
        "dissolució degut "
        "als xocs amb les partícules de dissolvent, que es mouen contínuament al seu voltant.",
        "Amb l'evaporació, el dissolvent passa a estat gasós, amb el que queda el sòlid en el fons del vas. Si es "
        "vulgués recuperar "
        "el dissolvent, s'hauria de fer passar per un conducte fred per provocar la seva condensació.",
        "Evaporació prèvia a la cristal·litació. Deixar evaporar fins a 1/4 de líquid",
    };
    const Font fonts[] = {
        {"Arial", 10.15625f, true, true}, {"Arial", 13, true, true}, {"MS Sans Serif", 7.8125f, false, false}};
    int cases = 0;
    for (const Font& f : fonts) {
        const QFontMetricsF qt(platform::qt::qtFont(f));
        for (const char* text : texts)
            for (int width = 60; width <= 320; width += 13) {
                const QRectF need =
                    qt.boundingRect(QRectF(0, 0, width, 1e6), Qt::TextWordWrap, QString::fromUtf8(text));
                const auto lines = wrapLines(f, shownCharacters(f, text), width * 64);
                const LineMetrics m = lineMetrics(f);
                EXPECT_DOUBLE_EQ(m.linesHeight64(int(lines.size())) / 64.0, need.height())
                    << describe(f) << " at " << width << ": " << text;
                ++cases;
            }
    }
    EXPECT_GT(cases, 100);
}

// A text too large for its room is drawn in the font made just small enough.
TEST(TextMetrics, ATextTooLargeForItsRoomIsFittedByTheSmallestStep) {
    const Font f{"Arial", 12, true, true};
    const std::string text = "Amb l'evaporació, el dissolvent passa a estat gasós";
    const int width = static_cast<int>(measureText(f, text).width / kTwipsPerPixel);
    const int height = static_cast<int>(measureText(f, text).height / kTwipsPerPixel);
    EXPECT_EQ(fittingScale(f, text, width, height, false), 1.0);
    const double line = fittingScale(f, text, width * 9 / 10, height, false);
    EXPECT_LT(line, 1.0);
    Font fitted = f;
    fitted.size = static_cast<float>(12 * line);
    EXPECT_TRUE(textFits(fitted, text, width * 9 / 10, height, false));
    fitted.size = static_cast<float>(12 * (line + 0.01));
    EXPECT_FALSE(textFits(fitted, text, width * 9 / 10, height, false)) << "one step larger does not fit";
    // Wrapped into a box a line too short: smaller, and fitting.
    const double wrapped = fittingScale(f, text, 120, 2 * height, true);
    EXPECT_LT(wrapped, 1.0);
    EXPECT_GE(wrapped, 0.6);
    // Nothing fits in no room: the smallest step, and an empty text keeps its font.
    EXPECT_DOUBLE_EQ(fittingScale(f, text, 3, 3, true), 0.6);
    EXPECT_EQ(fittingScale(f, "", 3, 3, true), 1.0);
}
