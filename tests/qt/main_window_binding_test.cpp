// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window shown through the Qt binding, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <vector>

#include "platform/qt/QtDesktop.h"
#include "simulator/startup_support.h"

using namespace testing_support;

namespace {

// Captions of the menu bar and of each menu, as the widgets show them.
QStringList captionsOf(const QList<QAction*>& actions) {
    QStringList out;
    for (QAction* a : actions) out << a->text();
    return out;
}

}  // namespace

TEST(MainWindowOnScreen, MenusShowTheirCaptionsStatesAndShortcuts) {
    auto p = startedSimulator();
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(p->main);
    EXPECT_EQ(captionsOf(w.menuBar()->actions()),
              (QStringList{"&Arxiu", "A&ccions", "&Eines", "&Preparació de la mescla/dissolució", "&Separacio",
                           "&Finestra", "A&juda", "&Mesures"}));
    EXPECT_FALSE(w.actionFor(p->main.mnuEines)->isEnabled());
    EXPECT_FALSE(w.actionFor(p->main.mnuSeparacio)->isEnabled());
    EXPECT_FALSE(w.actionFor(p->main.MesclaDSolid)->isEnabled());
    EXPECT_EQ(w.actionFor(p->main.EinesDiamAfAu)->shortcut(), QKeySequence("Ctrl+A"));
    EXPECT_EQ(w.actionFor(p->main.EinesDiamAfDi)->shortcut(), QKeySequence("Ctrl+D"));
    EXPECT_EQ(
        captionsOf(w.actionFor(p->main.MesclaESolid)->menu()->actions()),
        (QStringList{"Sal comuna", "Pols de marbre", "Sulfat cúpric", "Pols de guix", "Sorra", "Nitrat potàssic"}));
    p->main.mnuSeparacio.setEnabled(true);
    EXPECT_TRUE(w.actionFor(p->main.mnuSeparacio)->isEnabled());
}

TEST(MainWindowOnScreen, TheSceneBoxAndPanelsSitWhereTheLayoutPutsThem) {
    auto p = startedSimulator(kLargeScreen);
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(p->main);
    EXPECT_EQ(w.widgetFor(p->main.Caja)->geometry(), QRect(75, 15, 525, 750));  // 1125, 225, 7875 x 11250 twips
    EXPECT_EQ(w.widgetFor(p->main.cmdCristal)->geometry(), QRect(960, 600, 118, 37));
    EXPECT_FALSE(w.widgetFor(p->main.cmdCristal)->isVisibleTo(&w));
    EXPECT_TRUE(w.widgetFor(p->main.picPropietats)->isVisibleTo(&w));
}

// A click on the temperature bar's trough moves ten degrees, an arrow one:
// 20 to 70 °C takes five clicks; the level bar alike.
TEST(MainWindowOnScreen, ATroughClickMovesTheBarsByTenAndAnArrowByOne) {
    auto p = startedSimulator();
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(p->main);
    p->main.VScrollTemp.show();
    p->main.showWindow();
    auto* bar = qobject_cast<QScrollBar*>(w.widgetFor(p->main.VScrollTemp));
    ASSERT_NE(bar, nullptr);
    auto click = [bar](QStyle::SubControl part) {
        QStyleOptionSlider option;
        option.initFrom(bar);
        option.orientation = Qt::Vertical;
        option.minimum = bar->minimum();
        option.maximum = bar->maximum();
        option.sliderPosition = bar->sliderPosition();
        option.sliderValue = bar->value();
        option.pageStep = bar->pageStep();
        option.singleStep = bar->singleStep();
        const QRect r = bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, part, bar);
        ASSERT_FALSE(r.isEmpty());
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, r.center());
    };
    ASSERT_EQ(p->main.VScrollTemp.value(), 20);
    std::vector<int> seen;
    for (int k = 0; k < 5; ++k) {
        click(QStyle::SC_ScrollBarSubPage);
        seen.push_back(p->main.VScrollTemp.value());
    }
    EXPECT_EQ(seen, (std::vector<int>{30, 40, 50, 60, 70}));
    EXPECT_EQ(p->main.txtTemp.caption(), "70");
    click(QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(p->main.VScrollTemp.value(), 69);
    EXPECT_EQ(p->main.VScrollLiquid.smallChange(), 1);
    EXPECT_EQ(p->main.VScrollLiquid.largeChange(), 10);
}
