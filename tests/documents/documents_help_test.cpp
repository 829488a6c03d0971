// SPDX-License-Identifier: GPL-3.0-or-later
// The help window: its place and text box at each screen scale, its text, and
// showing it beside a running simulation.
#include <gtest/gtest.h>

#include <QPlainTextEdit>
#include <QScreen>
#include <cmath>
#include <sstream>
#include <vector>

#include "platform/qt/QtDesktop.h"
#include "simulator/startup_support.h"
#include "simulator/window/Help.h"

namespace {

using testing_support::startedSimulator;

struct HelpScale {
    float screenWidth;
    float s;
};

TEST(DocumentsHelp, WindowAndTextBoxArePlacedByTheScreenScale) {
    for (const HelpScale c :
         {HelpScale{testing_support::kSmallScreen, 0.78125f}, HelpScale{testing_support::kMiddleScreen, 1.0f},
          HelpScale{testing_support::kLargeScreen, 1.125f}}) {
        SCOPED_TRACE(c.s);
        auto p = startedSimulator(c.screenWidth);
        ASSERT_EQ(p->world.ScreenScale, c.s);
        vesmora::frmAjuda& w = p->main.Ajuda;
        EXPECT_FALSE(w.loaded());
        p->main.mnuAjuda.click();
        ASSERT_TRUE(w.loaded());
        EXPECT_TRUE(w.visible());
        EXPECT_EQ(w.caption(), "Ajuda");
        EXPECT_EQ(w.left(), 10250 * c.s);
        EXPECT_EQ(w.top(), 460 * c.s);
        EXPECT_EQ(w.height(), 10580 * c.s);
        EXPECT_EQ(w.width(), 5100 * c.s);
        const platform::TextBox& t = w.txtAjuda;
        EXPECT_EQ(t.left(), 0);
        EXPECT_EQ(t.top(), 0);
        EXPECT_EQ(t.height(), 10580 * c.s - 550 * c.s);
        EXPECT_EQ(t.width(), 5100 * c.s - 100 * c.s);
        EXPECT_EQ(t.font().size, 10 * c.s);
        EXPECT_EQ(t.font().family, "Arial");
        EXPECT_EQ(t.backColor(), (platform::Rgb{250, 235, 255}));
        EXPECT_TRUE(t.multiLine());
        EXPECT_TRUE(t.verticalScrollBar());
        EXPECT_TRUE(t.visible());
    }
}

TEST(DocumentsHelp, ChoosingItAgainShowsTheSameWindowAndTheSimulationRunsOnBesideIt) {
    auto p = startedSimulator();
    p->main.mnuAjuda.click();
    p->main.Ajuda.move(0, 0);  // the pupil moves it; choosing it again does not put it back
    p->main.mnuAjuda.click();
    EXPECT_TRUE(p->main.Ajuda.visible());
    EXPECT_EQ(p->main.Ajuda.left(), 0);
    // A dissolution goes on while the help is open.
    p->main.solidItem(1).click();
    p->main.MesclaDSolid.click();
    for (int i = 0; i < 300; ++i) p->main.tmrRellotge.fire();
    EXPECT_GT(p->main.DissolvedCount, 0);
    EXPECT_TRUE(p->main.Ajuda.visible());
    // Closed, it comes back at its place.
    p->main.Ajuda.unload();
    EXPECT_FALSE(p->main.Ajuda.visible());
    p->main.mnuAjuda.click();
    EXPECT_TRUE(p->main.Ajuda.visible());
    EXPECT_EQ(p->main.Ajuda.left(), 10250);
}

std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> out;
    std::stringstream in(text);
    for (std::string line; std::getline(in, line);) out.push_back(line);
    return out;
}

// Sections in order, each with its entries in order, as the menus of the main window show them.
TEST(DocumentsHelp, TextHasOneSectionPerMenuAndOneEntryPerCommand) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> sections = {
        {"Arxiu (Alt -A):", {"Document de text", "Elaboració d'informe (Word)"}},
        {"Accions (Alt-C):",
         {"Tornar a situació inicial", "Congelar/Descongelar imatge", "Marcar/Desmarcar partícules",
          "Agitar la mescla"}},
        {"Eines (Alt -E):", {"Nombre de partícules", "Diàmetre", "Cronòmetre"}},
        {"Preparació de la mescla/dissolució (Alt-P):",
         {"Sòlid de solubilitat semblant a", "Temperatura", "Afegir sòlid"}},
        {"Separació (Alt-S):", {"Filtració", "Evaporació", "Cristal·lització"}},
        {"Finestra (Alt -F):", {"Presentació", "Introducció teòrica", "Propostes de treball", "Guia didàctica"}},
    };
    const std::string& text = vesmora::HelpText();
    ASSERT_EQ(text.substr(0, 1), "\n");
    const auto l = lines(text);
    size_t at = 1;
    for (size_t s = 0; s < sections.size(); ++s) {
        if (s > 0) {
            ASSERT_LT(at + 1, l.size());
            EXPECT_EQ(l[at - 2], "") << "two blank lines before " << sections[s].first;
            EXPECT_EQ(l[at - 1], "");
        }
        ASSERT_LT(at, l.size());
        EXPECT_EQ(l[at], sections[s].first);
        ++at;
        for (const std::string& entry : sections[s].second) {
            EXPECT_EQ(l[at], "") << "a blank line before " << entry;
            EXPECT_EQ(l[at + 1], "-- " + entry + ":");
            at += 2;
            // The explanation: lines indented by four spaces.
            size_t explained = 0;
            while (at < l.size() && l[at].starts_with("    ")) ++at, ++explained;
            EXPECT_GT(explained, 0u) << entry;
        }
        at += 2;
    }
    EXPECT_GE(at, l.size());  // nothing after the last entry
}

TEST(DocumentsHelp, TheMainWindowShowsTheHelpBesideItWithoutBlocking) {
    auto p = startedSimulator();
    p->main.mnuAjuda.click();
    EXPECT_TRUE(p->main.visible());
    EXPECT_TRUE(p->main.ArxiuText.enabled());
    EXPECT_TRUE(p->main.tmrRellotge.enabled());
}

// Shown through the Qt binding: its own place, a fixed size without
// minimise or maximise buttons, and the help text in a scrolling text box.
TEST(DocumentsHelp, OnScreenTheWindowSitsAtItsPlaceWithAFixedBorder) {
    auto p = startedSimulator();
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(p->main.Ajuda);
    p->main.mnuAjuda.click();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Ajuda");
    // Its outer place and size in the reference layout reach 15350 x 11040
    // twips (1023.3 x 736 pixels); on this screen's available area they are
    // shown at the factor that fits them.
    const QRect area = w.screen()->availableGeometry();
    const double f = std::min(area.width() / (15350 / 15.0), area.height() / (11040 / 15.0));
    EXPECT_DOUBLE_EQ(w.displayFactor(), f);
    EXPECT_EQ(w.pos(), area.topLeft() + QPoint(std::lround(10250 / 15.0 * f), std::lround(460 / 15.0 * f)));
    EXPECT_EQ(w.minimumSize(), w.maximumSize());
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w.windowFlags() & Qt::WindowMaximizeButtonHint);
    auto* text = qobject_cast<QPlainTextEdit*>(w.widgetFor(p->main.Ajuda.txtAjuda));
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->toPlainText().toStdString(), vesmora::HelpText());
    EXPECT_EQ(text->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    // The model's height is the outer one, title bar included, so the text box
    // (5000 x 10030 twips) fills the client area: no strip under it or beside it.
    EXPECT_EQ(text->geometry(), QRect(QPoint(0, 0), w.centralWidget()->size()));
    EXPECT_EQ(text->size(), QSize(std::lround(5000 / 15.0 * f), std::lround(10030 / 15.0 * f)));
    EXPECT_EQ(w.size(), text->size());
    EXPECT_EQ(text->font().pointSizeF(), 10 * f);
}

}  // namespace
