// SPDX-License-Identifier: GPL-3.0-or-later
// What a pupil alone with the keyboard and the screen needs from the binding,
// offscreen: a visible ring on the focused control, a Tab order of controls
// that can take input, readable disabled controls, Escape on the help window
// and window states kept across minimising.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include "platform/qt/CaptionButton.h"
#include "platform/qt/Contrast.h"
#include "platform/qt/FocusRing.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/TextBox.h"
#include "platform/toolkit/Timer.h"
#include "platform/toolkit/Window.h"
#include "platform/view/Colours.h"

using namespace platform;

namespace {

// The controls are added in the order first, heat, last, temperature, which the Tab test relies
// on. `binding` is declared after `window` so that it is destroyed first; `w` points to the bound
// widget and is set in SetUp.
struct Panel : ::testing::Test {
    Window window{"Separacio"};
    PictureBox& box = window.add<PictureBox>("Caja");
    Button& first = window.add<Button>("cmdEmbut");
    Button& heat = window.add<Button>("cmdEscalfa");
    Button& last = window.add<Button>("cmdCristal");
    TextBox& temperature = window.add<TextBox>("txtTemp");
    qt::Binding binding;
    qt::WindowWidget* w = nullptr;

    void SetUp() override {
        window.setBackColor({192, 192, 192});
        box.move(0, 0, 3000, 3000);
        for (Button* b : {&first, &heat, &last}) b->setCaption(b->name());
        first.move(3500, 300, 1200, 500);
        heat.move(3500, 1000, 1200, 500);
        last.move(3500, 1700, 1200, 500);
        temperature.move(3500, 2400, 600, 400);
        temperature.setText("20");
        // A red button on a grey window gives the ring two quite different colours to stand out
        // from.
        heat.setBackColor({255, 0, 0});
        w = &binding.bind(window);
        window.showWindow();
        // Qt reports a focus widget only while the application has an active window, so the
        // keyboard tests depend on this activation.
        w->activateWindow();
        QApplication::setActiveWindow(w);
    }
    QWidget* widget(const Control& c) { return w->widgetFor(c); }
};

}  // namespace

TEST_F(Panel, TheFocusedControlHasARingThatStandsOutFromItAndItsBackground) {
    for (Button* b : {&first, &heat}) {
        SCOPED_TRACE(b->name());
        widget(*b)->setFocus();
        QApplication::processEvents();
        const qt::FocusRing& ring = w->focusRing();
        ASSERT_EQ(ring.target(), widget(*b));
        EXPECT_TRUE(ring.isVisible());
        // Multiplying by the device pixel ratio turns the width into physical pixels, of which at
        // least two are asked for.
        EXPECT_GE(ring.bandWidth() * ring.devicePixelRatioF(), 2.0);
        EXPECT_TRUE(ring.geometry().contains(widget(*b)->geometry()));
        const QColor control(b->backColor().r, b->backColor().g, b->backColor().b), behind(192, 192, 192);
        const auto bands = ring.bandColours();
        ASSERT_FALSE(bands.empty());
        // A ring of a single colour must contrast with the button and with the window behind it at
        // once. For a ring of several bands the test asks only that it has colours.
        if (bands.size() == 1) {
            EXPECT_GE(qt::contrastRatio(bands[0], control), 3.0);
            EXPECT_GE(qt::contrastRatio(bands[0], behind), 3.0);
        }
    }
    widget(first)->setFocus();
    // Hiding the control that has the focus must take the ring away from it. The ring may go to
    // another control, but its rectangle must not reach back over the hidden one; the buttons lie
    // 200 twips apart.
    first.hide();
    QApplication::processEvents();
    EXPECT_NE(w->focusRing().target(), widget(first));
    EXPECT_FALSE(w->focusRing().geometry().intersects(widget(first)->geometry()));
}

TEST_F(Panel, TabSkipsDisabledAndHiddenControlsAndADisabledFocusPassesOn) {
    heat.setEnabled(false);
    temperature.hide();
    widget(first)->setFocus();
    QTest::keyClick(widget(first), Qt::Key_Tab);
    // `heat` comes next in the order but is disabled, so Tab lands on `last`.
    EXPECT_EQ(QApplication::focusWidget(), widget(last));
    heat.setEnabled(true);
    widget(heat)->setFocus();
    // Disabling the control that holds the focus must move the focus on. Which control receives it
    // is left open, as long as the ring follows.
    heat.setEnabled(false);
    EXPECT_NE(QApplication::focusWidget(), widget(heat));
    EXPECT_EQ(w->focusRing().target(), QApplication::focusWidget());
}

TEST_F(Panel, DisabledControlsKeepReadableText) {
    heat.setEnabled(false);
    temperature.setEnabled(false);
    QApplication::processEvents();
    auto* button = static_cast<qt::CaptionButton*>(widget(heat));
    // What the disabled button is drawn on, inside its border.
    const QImage shot = button->grab().toImage();
    // Samples the face near the corner, clear of the caption. It must no longer be the full red of
    // the enabled button, and the caption colour is then measured against this drawn colour, not
    // against the model's.
    const QColor drawnOn = shot.pixelColor(3, 3);
    EXPECT_NE(drawnOn, QColor(255, 0, 0));
    EXPECT_GE(qt::contrastRatio(button->disabledCaptionColour(), drawnOn), 4.5);
    // 21 is the ratio of black on white in the WCAG formula, so the disabled caption has to stay
    // short of the strongest contrast possible.
    EXPECT_LT(qt::contrastRatio(button->disabledCaptionColour(), drawnOn), 21.0);
    // The text box is judged by the disabled group of its palette, not by drawn pixels.
    const QPalette p = widget(temperature)->palette();
    EXPECT_GE(
        qt::contrastRatio(p.color(QPalette::Disabled, QPalette::Text), p.color(QPalette::Disabled, QPalette::Base)),
        4.5);
}

TEST(HelpWindowOnScreen, EscapeClosesAFixedWindowAsItsCloseButtonDoes) {
    Window help{"frmAjuda"};
    help.setFixedBorder(true);
    help.move(3000, 300, 3000, 6000);
    TextBox& text = help.add<TextBox>("txtAjuda");
    text.setMultiLine(true);
    text.setLocked(true);
    text.move(0, 0, 2800, 5000);
    qt::Binding binding;
    qt::WindowWidget& w = binding.bind(help);
    help.showWindow();
    w.widgetFor(text)->setFocus();
    // The key goes to the text box, which has the focus, so it must get from there to the window.
    // The window must end unloaded, not merely hidden.
    QTest::keyClick(w.widgetFor(text), Qt::Key_Escape);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(help.loaded());
}

TEST(WindowStatesOnScreen, MinimisedAndBackAWindowKeepsItsState) {
    // Each round builds a new window and binding, so no state carries over from the maximised case
    // to the full-screen one.
    for (Qt::WindowState before : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
        SCOPED_TRACE(before);
        Window window{"Separacio"};
        window.add<Button>("cmdEmbut").move(100, 100, 1000, 500);
        qt::Binding binding;
        qt::WindowWidget& w = binding.bind(window);
        window.showWindow();
        w.setWindowState(before);
        QApplication::processEvents();
        w.setWindowState(Qt::WindowMinimized);
        QApplication::processEvents();
        // The desktop brings it back in its normal state.
        w.setWindowState(Qt::WindowNoState);
        QApplication::processEvents();
        // windowState() is a set of flags that may hold others, such as the active one, so the
        // test looks for the bit instead of comparing the whole value.
        EXPECT_TRUE(w.windowState() & before);
    }
}

TEST(MenusOnScreen, MenusGrowWithTheDisplayFactorButNeverShrinkBelowTheDesktops) {
    Window window{"Separacio"};
    window.add<Button>("cmdEmbut").move(100, 100, 1000, 500);
    MenuItem& top = window.menuBar().add("mnuAccions", "A&ccions");
    top.add("AccionsMarcar", "Marcar/Desmarcar partícules");
    qt::Binding binding;
    qt::WindowWidget& w = binding.bind(window);
    window.showWindow();
    const double desktop = QApplication::font().pointSizeF();
    // With a desktop font of 10 points the factor 2.5 gives 25, while 0.7 gives 10 because the
    // scale stops at 1. Taking the large factor first also shows that the font comes back down.
    for (const double factor : {2.5, 0.7}) {
        SCOPED_TRACE(factor);
        w.fixDisplayFactor(factor);
        const double expected = desktop * std::max(1.0, factor);
        EXPECT_NEAR(w.menuBar()->font().pointSizeF(), expected, 0.01);
        QMenu* menu = w.actionFor(top)->menu();
        ASSERT_NE(menu, nullptr);
        // A drop-down menu is a window of its own and does not inherit the menu bar's font, so its
        // size is checked separately.
        EXPECT_NEAR(menu->font().pointSizeF(), expected, 0.01);
    }
}

// A window's picture fills its client area even where the area has another
// aspect than the picture at the factor: no band of the back colour.
TEST(WindowPictureOnScreen, ThePictureFillsTheWholeClientArea) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // The picture is twice as wide as high and smaller than the window of 300 by 200 set below.
    // PNG is lossless, so its green can be compared exactly.
    QImage picture(100, 50, QImage::Format_RGB32);
    picture.fill(QColor(0, 200, 0));
    const QString path = dir.filePath("fons.png");
    ASSERT_TRUE(picture.save(path));
    Window window{"Models"};
    window.setBackColor({192, 192, 255});
    window.setPicture(path.toStdString());
    window.add<Button>("cmdSobre").move(0, 0, 1500, 750);
    qt::Binding binding;
    qt::WindowWidget& w = binding.bind(window);
    window.showWindow();
    w.fixDisplayFactor(1.0);
    w.resize(300, 200);
    QApplication::processEvents();
    QWidget* client = w.centralWidget();
    const QImage shot = client->grab().toImage();
    // The bottom right corner is the point farthest from the origin, where a band of the back
    // colour would show first.
    EXPECT_EQ(shot.pixelColor(shot.width() - 1, shot.height() - 1), QColor(0, 200, 0));
    w.fixDisplayFactor(1.5);
    QApplication::processEvents();
    // At 1.5 the picture would measure 150 by 75, still less than the area to fill.
    const QImage scaled = client->grab().toImage();
    EXPECT_EQ(scaled.pixelColor(scaled.width() - 1, scaled.height() - 1), QColor(0, 200, 0));
}

// A timer with nothing to do sleeps, so an idle window costs no wakeups, and
// wakes at the next change of a control or the next input.
TEST(TimersOnScreen, ATimerWithoutWorkSleepsAndWakesAtTheNextChange) {
    Window window{"Separacio"};
    Button& button = window.add<Button>("cmdEmbut");
    button.move(100, 100, 1000, 500);
    Timer& tick = window.addTimer("tmrRellotge", 20, true);
    bool work = false;
    int fired = 0;
    tick.hasWork = [&] { return work; };
    // Each tick decides whether there is more to do: `fired` reaches 1 and 2 with work left, and 3
    // clears it. One wake therefore gives exactly three ticks, about 60 ms of the 200 waited.
    tick.onTick = [&] {
        ++fired;
        work = fired < 3;
    };
    qt::Binding binding;
    qt::WindowWidget& w = binding.bind(window);
    window.showWindow();
    // Five intervals pass without a tick, although the timer is enabled.
    QTest::qWait(100);
    EXPECT_EQ(fired, 0);
    // A command gives it work and changes a control.
    work = true;
    button.setCaption("Emplenar l'embut");
    QTest::qWait(200);
    EXPECT_EQ(fired, 3);
    // A command that changes no control: the click itself wakes it.
    work = true;
    // The handler compares this count with 3; left at 3, it would go to 4 on the first tick and
    // end the work at once.
    fired = 0;
    QTest::mouseClick(w.widgetFor(button), Qt::LeftButton);
    QTest::qWait(200);
    EXPECT_EQ(fired, 3);
    // Firing by hand is as before.
    work = false;
    // Calling fire() directly does not ask hasWork, so the handler runs although `work` is false.
    tick.fire();
    EXPECT_EQ(fired, 4);
}

// The help goes beside the controls of the window it explains, not over them.
TEST(HelpWindowOnScreen, TheHelpLiesBesideTheOtherWindowsControls) {
    Window main{"Separacio"};
    Button& heat = main.add<Button>("cmdEscalfa");
    heat.move(3000, 3000, 1500, 600);
    Window help{"frmAjuda"};
    help.setFixedBorder(true);
    TextBox& text = help.add<TextBox>("txtAjuda");
    text.setMultiLine(true);
    text.setLocked(true);
    qt::Binding binding;
    qt::WindowWidget& mw = binding.bind(main);
    qt::WindowWidget& hw = binding.bind(help);
    main.showWindow();
    // Puts the main window in the screen's corner. The place given to the help below spans 2500 to
    // 5500 across and 1000 to 7000 down, which takes in the button at 3000 to 4500 and 3000 to
    // 3600.
    mw.setGeometry(0, 0, 500, 400);
    QApplication::processEvents();
    // Its own place, as designed, would lie over the button.
    help.move(2500, 1000, 3000, 6000);
    text.move(0, 0, 2900, 5400);
    help.showWindow();
    QApplication::processEvents();
    QApplication::processEvents();
    // The button's rectangle is converted to screen coordinates, the same as those of
    // frameGeometry(), which also counts the help window's title bar and borders.
    const QRect button(mw.widgetFor(heat)->mapToGlobal(QPoint(0, 0)), mw.widgetFor(heat)->size());
    EXPECT_FALSE(hw.frameGeometry().intersects(button))
        << hw.frameGeometry().x() << "," << hw.frameGeometry().y() << " " << hw.frameGeometry().width() << "x"
        << hw.frameGeometry().height();
    // Moving aside must not push the help window off the screen's usable area.
    EXPECT_TRUE(hw.screen()->availableGeometry().contains(hw.frameGeometry()));
}

// One rule for text colours in both bindings: kept where they read at 4.5:1,
// else the same hue darkened (on a light back) or lightened (on a dark one).
TEST(ReadableColours, ATextColourIsKeptOrMovedInItsHueUntilItReads) {
    const struct {
        Rgb fore, back;
        bool kept;
    } cases[] = {
        {{255, 0, 0}, {220, 255, 255}, false},  // "Temperatura màxima", 3.77:1
        {{0, 0, 255}, {220, 255, 255}, true},   // "Temperatura mínima"
        {{0, 0, 0}, {255, 255, 192}, true},        {{0, 255, 255}, {255, 255, 255}, false},
        {{0, 0, 128}, {0, 0, 0}, false},  // lightened on a dark back
        {{128, 128, 128}, {128, 128, 128}, false},
    };
    for (const auto& c : cases) {
        const Rgb shown = view::readableOn(c.fore, c.back);
        SCOPED_TRACE(testing::Message() << c.fore.r << "," << c.fore.g << "," << c.fore.b);
        EXPECT_GE(view::contrastRatio(shown, c.back), 4.5);
        EXPECT_EQ(shown == c.fore, c.kept);
        // The same hue: the channels keep their order.
        EXPECT_EQ(shown.r >= shown.g, c.fore.r >= c.fore.g);
        EXPECT_EQ(shown.g >= shown.b, c.fore.g >= c.fore.b);
    }
    EXPECT_NEAR(view::contrastRatio({255, 0, 0}, {220, 255, 255}), 3.77, 0.01);
}

// A label's text is drawn in the readable colour against what lies behind it.
TEST(ReadableColours, ALabelsTextReadsOnTheWindowBehindIt) {
    Window window{"Separacio"};
    window.setBackColor({220, 255, 255});
    Label& label = window.add<Label>("lblTempMax");
    label.move(300, 300, 3000, 600);
    label.setFont({"MS Sans Serif", 14, true, false});
    label.setCaption("Temperatura màxima");
    label.setForeColor({255, 0, 0});
    label.setTransparent(true);
    qt::Binding binding;
    qt::WindowWidget& w = binding.bind(window);
    w.fixDisplayFactor(1.0);
    window.showWindow();
    QApplication::processEvents();
    const QImage shot = w.centralWidget()->grab(w.widgetFor(label)->geometry()).toImage();
    QColor darkest = Qt::white;
    for (int y = 0; y < shot.height(); ++y)
        for (int x = 0; x < shot.width(); ++x)
            if (const QColor c = shot.pixelColor(x, y);
                view::luminance({c.red(), c.green(), c.blue()}) <
                view::luminance({darkest.red(), darkest.green(), darkest.blue()}))
                darkest = c;
    EXPECT_GE(qt::contrastRatio(darkest, QColor(220, 255, 255)), 4.5);
    EXPECT_GT(darkest.red(), 3 * std::max(darkest.green(), darkest.blue()) + 40);  // still red
}
