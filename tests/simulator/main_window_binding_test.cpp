// SPDX-License-Identifier: GPL-3.0-or-later
// The real main window shown through the Qt binding, offscreen.
#include <gtest/gtest.h>

#include <QAction>
#include <QMenu>
#include <QMenuBar>

#include "platform/qt/QtDesktop.h"
#include "startup_support.h"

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
    // At 15 twips to the pixel, 1125 / 15 = 75 and 7875 / 15 = 525.
    EXPECT_EQ(w.widgetFor(p->main.Caja)->geometry(), QRect(75, 15, 525, 750));  // 1125, 225, 7875 x 11250 twips
    EXPECT_EQ(w.widgetFor(p->main.cmdCristal)->geometry(), QRect(960, 600, 118, 37));
    // isVisibleTo() tells whether the widget would show if the window did, so the answer does not
    // depend on the window being on screen.
    EXPECT_FALSE(w.widgetFor(p->main.cmdCristal)->isVisibleTo(&w));
    EXPECT_TRUE(w.widgetFor(p->main.picPropietats)->isVisibleTo(&w));
}
