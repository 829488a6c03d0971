// The main window as a desktop user meets it, through the real binding
// offscreen: the help window comes back to the front, the scroll bars run the
// right way.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>

#include "platform/qt/QtDesktop.h"
#include "startup_support.h"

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
    for (int i = 0; i < 3; ++i) QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_ScrollBarSubLine));
    EXPECT_EQ(s.f.Temperature, 23);
    EXPECT_EQ(s.f.txtTemp.text(), "23");
    EXPECT_FLOAT_EQ(s.f.DissolvableFraction, static_cast<float>((2.6 + 3.4999999999999996 * 3 / 50) / 4));
    QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(s.f.Temperature, 22);
    EXPECT_EQ(s.f.txtTemp.text(), "22");
    // At 20 the lower arrow stays at the bottom end.
    for (int i = 0; i < 4; ++i) QTest::mouseClick(bar, Qt::LeftButton, Qt::NoModifier, arrow(QStyle::SC_ScrollBarAddLine));
    EXPECT_EQ(s.f.Temperature, 20);
}
