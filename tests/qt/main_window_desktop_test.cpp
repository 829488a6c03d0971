// SPDX-License-Identifier: GPL-3.0-or-later
// The main window as a desktop user meets it, through the real binding
// offscreen: the help window comes back to the front, the scroll bars run the
// right way.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "platform/qt/CaptionButton.h"
#include "platform/qt/FittingLabel.h"
#include "platform/qt/QtDesktop.h"
#include "simulator/dissolution_support.h"

using namespace testing_support;

namespace {

struct Shown {
    std::unique_ptr<vesmora::Program> p = startedSimulator();
    vesmora::Separacio& f = p->main;
    platform::qt::Binding binding;
    platform::qt::WindowWidget& main = binding.bind(f);
    platform::qt::WindowWidget& help = binding.bind(f.Ajuda);
    Shown() {
        f.showWindow();
        main.activateWindow();
        QApplication::processEvents();
    }
};

bool becomesActive(QWidget& w) {
    for (int i = 0; i < 50 && QApplication::activeWindow() != &w; ++i) QTest::qWait(10);
    return QApplication::activeWindow() == &w;
}

}  // namespace

TEST(MainWindowDesktop, AjudaChosenAgainBringsTheOpenHelpWindowToTheFront) {
    Shown s;
    ASSERT_TRUE(becomesActive(s.main));
    s.f.mnuAjuda.click();
    EXPECT_TRUE(s.help.isVisible());
    EXPECT_TRUE(becomesActive(s.help));
    // The pupil goes back to the main window; the help window is now behind it.
    s.main.activateWindow();
    ASSERT_TRUE(becomesActive(s.main));
    s.main.actionFor(s.f.mnuAjuda)->trigger();
    EXPECT_TRUE(becomesActive(s.help));
    // Minimised, it comes back restored.
    s.help.showMinimized();
    QApplication::processEvents();
    s.f.mnuAjuda.click();
    EXPECT_FALSE(s.help.isMinimized());
    EXPECT_EQ(s.f.Ajuda.state(), platform::WindowState::Normal);
    EXPECT_TRUE(becomesActive(s.help));
}

// The upper arrow of the temperature bar warms the water, the lower one cools
// it; the change event writes the value it sees into the text box.
TEST(MainWindowDesktop, TheTemperatureBarsArrowsRunTowardsTheirEnds) {
    Shown s;
    s.f.MesclaESolidN[3]->click();  // copper sulphate: the fraction follows the temperature
    s.f.MesclaTemp.click();
    auto* bar = static_cast<QScrollBar*>(s.main.widgetFor(s.f.VScrollTemp));
    ASSERT_TRUE(bar->isVisible());
    auto arrow = [bar](QStyle::SubControl part) {
        QStyleOptionSlider o;
        o.initFrom(bar);
        o.orientation = Qt::Vertical;
        o.minimum = bar->minimum();
        o.maximum = bar->maximum();
        o.sliderPosition = o.sliderValue = bar->value();
        o.pageStep = bar->pageStep();
        o.subControls = QStyle::SC_All;
        return bar->style()->subControlRect(QStyle::CC_ScrollBar, &o, part, bar).center();
    };
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(s.f.Temperature, 23);
    EXPECT_EQ(s.f.txtTemp.text(), "23");
    EXPECT_FLOAT_EQ(s.f.DissolvableFraction, static_cast<float>((2.6 + 3.4999999999999996 * 3 / 50) / 4));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(s.f.Temperature, 22);
    EXPECT_EQ(s.f.txtTemp.text(), "22");
    // At 20 the lower arrow stays at the bottom end.
    for (int i = 0; i < 4; ++i)
        QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(s.f.Temperature, 20);
}

namespace {

enum class Theory { Dissolution, Filtration, Evaporation, Crystallization };

// A simulator on a screen `width` twips wide showing the theory text of `t`,
// reached by the menus as a pupil reaches it.
std::unique_ptr<vesmora::Program> showingTheory(float width, Theory t) {
    auto p = startedSimulator(width);
    vesmora::Separacio& f = p->main;
    if (t == Theory::Dissolution) return p;
    f.solidItem(3).click();
    f.MesclaDSolid.click();
    tickUntilReleased(f);
    if (t == Theory::Filtration) f.SFiltracio.click();
    if (t == Theory::Evaporation) f.SEvaporacio.click();
    if (t == Theory::Crystallization) f.SCristalitzacio.click();
    return p;
}

}  // namespace

// At every screen class each theory text fits the part of its label that the
// panel shows, drawn in a font at most a little smaller than the label's own.
TEST(MainWindowDesktop, EveryTheoryTextIsReadableInFullAtEveryScreenClass) {
    for (float width : {kSmallScreen, kMiddleScreen, kLargeScreen}) {
        for (Theory t : {Theory::Dissolution, Theory::Filtration, Theory::Evaporation, Theory::Crystallization}) {
            auto p = showingTheory(width, t);
            vesmora::Separacio& f = p->main;
            const std::string texts[] = {f.TextDissolution, f.TextFiltration, f.TextEvaporation, f.TextCrystallization};
            platform::qt::Binding binding;
            platform::qt::WindowWidget& w = binding.bind(f);
            auto* label = dynamic_cast<platform::qt::FittingLabel*>(w.widgetFor(f.lblPropietats));
            ASSERT_NE(label, nullptr);
            const std::string where = std::to_string(int(width)) + " twips, text " + std::to_string(int(t));
            ASSERT_EQ(label->text().toStdString(), texts[int(t)]) << where;

            // Where the text is drawn, in the font it is drawn in.
            const QRect room = label->visibleTextRect();
            QImage canvas(label->size(), QImage::Format_RGB32);
            QPainter painter(&canvas);
            painter.setFont(label->shownFont());
            QRect drawn;
            painter.drawText(label->contentsRect(), Qt::TextWordWrap | int(label->alignment()), label->text(), &drawn);
            EXPECT_LE(drawn.bottom(), room.bottom()) << where;
            EXPECT_LE(drawn.right(), room.right()) << where;
            EXPECT_GE(label->shownFont().pointSizeF(), 0.85 * label->font().pointSizeF()) << where;

            // And on screen: the text's ink ends above the bottom edge of what the panel shows.
            const QImage shot = w.widgetFor(f.picPropietats)->grab().toImage();
            int lowest = -1;
            for (int y = 0; y < shot.height(); ++y)
                for (int x = 0; x < shot.width(); ++x)
                    if (QColor(shot.pixel(x, y)).blue() > 200 && QColor(shot.pixel(x, y)).red() < 80) lowest = y;
            const int shownBottom = label->mapTo(w.widgetFor(f.picPropietats), room.bottomLeft()).y();
            EXPECT_GT(lowest, 0) << where;
            EXPECT_LT(lowest, shownBottom - 1) << where;
        }
    }
}

// A text that fits keeps the label's own font.
TEST(MainWindowDesktop, ATheoryTextThatFitsKeepsTheLabelsFont) {
    auto p = showingTheory(kMiddleScreen, Theory::Evaporation);
    platform::qt::Binding binding;
    auto* label = dynamic_cast<platform::qt::FittingLabel*>(binding.bind(p->main).widgetFor(p->main.lblPropietats));
    ASSERT_NE(label, nullptr);
    EXPECT_EQ(label->shownFont(), label->font());
    EXPECT_DOUBLE_EQ(label->font().pointSizeF(), 13);
}

namespace {

// The widgets that Tab visits from `first` until it comes back to it.
std::vector<QWidget*> tabCycle(QWidget* first) {
    std::vector<QWidget*> seen;
    first->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    if (QApplication::focusWidget() != first) return seen;
    do {
        seen.push_back(QApplication::focusWidget());
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    } while (QApplication::focusWidget() != first && seen.size() < 100);
    return seen;
}

QString accessible(QWidget* w, QAccessible::Text t) {
    QAccessibleInterface* i = QAccessible::queryAccessibleInterface(w);
    return i ? i->text(t) : QString();
}

}  // namespace

// With every button and scroll bar shown and enabled, Tab visits all of them
// in the order an experiment uses them, and comes round again.
TEST(MainWindowDesktop, TabReachesEveryButtonAndScrollBarInTheOrderOfTheStages) {
    Shown s;
    ASSERT_TRUE(becomesActive(s.main));
    vesmora::Separacio& f = s.f;
    const std::vector<platform::Control*> expected = {
        &f.VScrollTemp, &f.cmdEmbut, &f.cmdEscalfa, &f.VScrollLiquid, &f.cmdEvapora,
        &f.cmdCristal,  &f.cmdZoom1, &f.cmdZoom2,   &f.cmdIniciCrono, &f.cmdTancarCrono};
    f.picCrono.show();
    for (platform::Control* c : expected) {
        c->show();
        c->setEnabled(true);
    }
    std::vector<QWidget*> want;
    for (platform::Control* c : expected) want.push_back(s.main.widgetFor(*c));
    EXPECT_EQ(tabCycle(want.front()), want);
}

// After "Cristal·lització" only "Escalfament" of the new buttons is usable:
// Tab visits it and skips the disabled ones and the hidden ones.
TEST(MainWindowDesktop, TabVisitsTheEnabledButtonsOfTheCurrentStageOnly) {
    Shown s;
    ASSERT_TRUE(becomesActive(s.main));
    vesmora::Separacio& f = s.f;
    f.solidItem(3).click();
    f.MesclaDSolid.click();
    tickUntilReleased(f);
    f.SCristalitzacio.click();
    const std::vector<QWidget*> cycle = tabCycle(s.main.widgetFor(f.cmdEscalfa));
    EXPECT_EQ(cycle, std::vector<QWidget*>{s.main.widgetFor(f.cmdEscalfa)});
    // Heating enables the evaporation and the level bar: both join the round.
    f.cmdEscalfa.click();
    EXPECT_EQ(tabCycle(s.main.widgetFor(f.cmdEscalfa)),
              (std::vector<QWidget*>{s.main.widgetFor(f.cmdEscalfa), s.main.widgetFor(f.VScrollLiquid),
                                     s.main.widgetFor(f.cmdEvapora)}));
}

// Space and Enter press the focused button; the arrow keys move the focused
// bar; F1 opens the help.
TEST(MainWindowDesktop, SpaceEnterArrowsAndF1WorkWithoutAMouse) {
    Shown s;
    ASSERT_TRUE(becomesActive(s.main));
    vesmora::Separacio& f = s.f;
    f.MesclaTemp.click();
    QWidget* bar = s.main.widgetFor(f.VScrollTemp);
    bar->setFocus(Qt::TabFocusReason);
    QTest::keyClick(bar, Qt::Key_Up);
    QTest::keyClick(bar, Qt::Key_Up);
    QTest::keyClick(bar, Qt::Key_Down);
    EXPECT_EQ(f.Temperature, 21);
    EXPECT_EQ(f.txtTemp.text(), "21");

    f.solidItem(3).click();
    f.MesclaDSolid.click();
    tickUntilReleased(f);
    f.SCristalitzacio.click();
    QWidget* heat = s.main.widgetFor(f.cmdEscalfa);
    heat->setFocus(Qt::TabFocusReason);
    QTest::keyClick(heat, Qt::Key_Space);
    EXPECT_EQ(f.txtTemp.text(), "100");  // "Escalfament" was pressed

    f.EinesCrono.setEnabled(true);
    f.mnuEines.setEnabled(true);
    f.EinesCrono.click();
    QWidget* start = s.main.widgetFor(f.cmdIniciCrono);
    start->setFocus(Qt::TabFocusReason);
    QTest::keyClick(start, Qt::Key_Return);
    EXPECT_TRUE(f.Crono.enabled());
    QTest::keyClick(start, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_FALSE(f.Crono.enabled());

    EXPECT_FALSE(s.help.isVisible());
    QTest::keyClick(&s.main, Qt::Key_F1);
    EXPECT_TRUE(s.help.isVisible());
    EXPECT_EQ(s.main.actionFor(f.mnuAjuda)->text(), QString("A&juda"));
}

// Every control of the simulator's windows has a name that assistive
// technology can read; those without a caption of their own are named by
// what they are.
TEST(MainWindowDesktop, EveryControlHasAnAccessibleName) {
    Shown s;
    platform::qt::WindowWidget& startup = s.binding.bind(s.p->startup);
    for (platform::qt::WindowWidget* w : {&s.main, &s.help, &startup}) {
        for (const auto& c : w->model().controls()) {
            QWidget* widget = w->widgetFor(*c);
            ASSERT_NE(widget, nullptr) << c->name();
            EXPECT_FALSE(accessible(widget, QAccessible::Name).isEmpty()) << c->name();
        }
    }
    vesmora::Separacio& f = s.f;
    EXPECT_EQ(accessible(s.main.widgetFor(f.VScrollTemp), QAccessible::Name), QString("Temperatura"));
    EXPECT_EQ(accessible(s.main.widgetFor(f.Caja), QAccessible::Name), QString("Escena"));
    EXPECT_TRUE(accessible(s.main.widgetFor(f.Caja), QAccessible::Description).startsWith("Vista obliqua del vas"));
    EXPECT_EQ(accessible(s.main.widgetFor(f.cmdEmbut), QAccessible::Name), QString("Emplenar l'embut"));
    EXPECT_EQ(accessible(s.main.widgetFor(f.cmdIniciCrono), QAccessible::Name), QString("Engegar el cronòmetre"));
    EXPECT_EQ(accessible(s.main.widgetFor(f.lblTempMax), QAccessible::Name), QString("Temperatura màxima"));
    // A caption that changes renames its control.
    f.lblMescla.setCaption("Mescla heterogènia");
    EXPECT_EQ(accessible(s.main.widgetFor(f.lblMescla), QAccessible::Name), QString("Mescla heterogènia"));
}

// The chronometer's caption-less button shows what a press does, a triangle
// to start and a square to stop, in the caption's colour, and is named for
// it; it and "Tancar" are at least a finger's target at every factor.
TEST(MainWindowDesktop, TheChronometersButtonShowsWhatItDoesAndEveryButtonIsAFingersTarget) {
    Shown s;
    vesmora::Separacio& f = s.f;
    f.EinesCrono.click();
    QApplication::processEvents();
    auto* start = dynamic_cast<platform::qt::CaptionButton*>(s.main.widgetFor(f.cmdIniciCrono));
    ASSERT_NE(start, nullptr);
    // The share of the button's middle that is in the symbol's (black) colour.
    auto inked = [start] {
        const QImage shot = start->grab().toImage();
        const QRect middle(shot.width() / 4, shot.height() / 4, shot.width() / 2, shot.height() / 2);
        int dark = 0;
        for (int y = middle.top(); y <= middle.bottom(); ++y)
            for (int x = middle.left(); x <= middle.right(); ++x) dark += qGray(shot.pixel(x, y)) < 64;
        return double(dark) / (middle.width() * middle.height());
    };
    const struct {
        platform::ButtonSymbol symbol;
        const char* name;
    } states[] = {{platform::ButtonSymbol::Start, "Engegar el cronòmetre"},
                  {platform::ButtonSymbol::Stop, "Aturar el cronòmetre"},
                  {platform::ButtonSymbol::Start, "Engegar el cronòmetre"}};
    std::vector<double> shares;
    for (const auto& st : states) {
        EXPECT_EQ(start->symbol(), st.symbol) << st.name;
        EXPECT_EQ(accessible(start, QAccessible::Name), QString::fromUtf8(st.name));
        shares.push_back(inked());
        EXPECT_GT(shares.back(), 0.15) << st.name;
        QTest::mouseClick(start, Qt::LeftButton);
        QApplication::processEvents();
    }
    EXPECT_NE(shares[0], shares[1]);  // a triangle and a square
    f.cmdTancarCrono.click();
    EXPECT_EQ(start->symbol(), platform::ButtonSymbol::Start);
    f.EinesCrono.click();
    for (const double factor : {0.7, 1.0, 1.4, 2.8}) {
        s.main.fixDisplayFactor(factor);
        QApplication::processEvents();
        for (const auto& c : f.controls()) {
            if (c->kind() != platform::ControlKind::Button || !c->visible() || c->width() <= 0) continue;
            const QWidget* w = s.main.widgetFor(*c);
            EXPECT_GE(w->width(), 24) << c->name() << " at " << factor;
            EXPECT_GE(w->height(), 24) << c->name() << " at " << factor;
            // Grown within its box ("Tancar" reaches a pixel past the panel's
            // right edge by design).
            EXPECT_LE(w->geometry().bottom(), w->parentWidget()->height() - 1) << c->name() << " at " << factor;
        }
    }
}
