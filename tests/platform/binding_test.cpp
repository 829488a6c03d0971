// SPDX-License-Identifier: GPL-3.0-or-later
// The Qt binding, offscreen: model changes reach the real widgets and user
// actions on the widgets reach the model.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <string>

#include "platform/qt/QtDesktop.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Label.h"
#include "platform/toolkit/PictureBox.h"
#include "platform/toolkit/ScrollBar.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "platform/toolkit/Window.h"

using namespace platform;

namespace {

// Runs a nested event loop, so timers and repaints that fall due within `ms` milliseconds are
// handled before the call returns.
void spinEventLoop(int ms) {
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// `window` is declared first because the references below it are bound to what its add calls
// return, and `binding` last, so that it is destroyed before the window it serves.
struct Fixture : ::testing::Test {
    Window window{"F"};
    PictureBox& box = window.add<PictureBox>("Caja");
    Label& label = window.add<Label>("lblSolid", &box);
    Button& button = window.add<Button>("cmdEmbut");
    ScrollBar& scroll = window.add<ScrollBar>("VScrollTemp");
    MenuItem& menu = window.menuBar().add("mnuSeparacio", "&Separacio");
    MenuItem& item = menu.add("SFiltracio", "Filtració");
    qt::Binding binding;

    void SetUp() override {
        box.move(1000, 200, 7000, 10000);
        label.move(100, 9000, 1335, 495);
        label.setCaption("Tipus de sòlid");
        scroll.setRange(70, 20);
        scroll.move(9840, 3960, 375, 2655);
    }
    // Binds before showing, so the widgets exist when the window appears. A test that needs
    // widgets calls this first; SetUp only prepares the model.
    qt::WindowWidget& shown() {
        qt::WindowWidget& w = binding.bind(window);
        window.showWindow();
        return w;
    }
};

}  // namespace

TEST_F(Fixture, MenuItemDisabledInTheModelIsDisabledInTheWidget) {
    qt::WindowWidget& w = shown();
    QAction* a = w.actionFor(item);
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->isEnabled());
    item.setEnabled(false);
    EXPECT_FALSE(a->isEnabled());
    item.setChecked(true);
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(w.actionFor(menu)->text(), QString("&Separacio"));
}

TEST_F(Fixture, ControlMovedInTheModelMovesOnScreenRoundedToPixels) {
    qt::WindowWidget& w = shown();
    QWidget* lw = w.widgetFor(label);
    ASSERT_NE(lw, nullptr);
    EXPECT_EQ(lw->parentWidget(), w.widgetFor(box));
    // Fifteen twips make a pixel and each value is rounded: 100 / 15 = 6.67 gives 7, 9000 gives
    // 600, 1335 gives 89 and 495 gives 33. The box's own offset plays no part, as the label's
    // position is relative to its parent.
    EXPECT_EQ(lw->geometry(), QRect(7, 600, 89, 33));
    label.move(1500, 300, 1771.875f, 556.875f);
    // 1771.875 / 15 = 118.125 and 556.875 / 15 = 37.125, so the fractions drop out on screen.
    EXPECT_EQ(lw->geometry(), QRect(100, 20, 118, 37));
    label.hide();
    EXPECT_FALSE(lw->isVisible());
    EXPECT_EQ(static_cast<QLabel*>(lw)->text(), QString("Tipus de sòlid"));
}

TEST_F(Fixture, ClicksAndScrollsReachTheModel) {
    qt::WindowWidget& w = shown();
    int clicks = 0, itemRuns = 0;
    button.onClick = [&] { ++clicks; };
    item.onClick = [&] { ++itemRuns; };
    static_cast<QPushButton*>(w.widgetFor(button))->click();
    w.actionFor(item)->trigger();
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(itemRuns, 1);
    // The widget counts from the top: 70 at position 0, 20 at position 50.
    auto* bar = static_cast<QScrollBar*>(w.widgetFor(scroll));
    // The widget's 37 steps down from the top value give 70 - 37 = 33 in the model.
    bar->setValue(37);
    EXPECT_EQ(scroll.value(), 33);
}

TEST_F(Fixture, TimersOfTheModelRunAsQtTimers) {
    Window other("G");
    (void)shown();
    int ticks = 0;
    Timer& run = other.addTimer("tmr", 1, true);
    run.onTick = [&] { ++ticks; };
    qt::Binding otherBinding;  // goes before `other`
    otherBinding.bind(other);
    // Ends at the first tick; 200 rounds of 10 ms bound the wait at about two seconds, so a timer
    // that never starts fails the test instead of hanging it.
    for (int i = 0; i < 200 && ticks == 0; ++i) spinEventLoop(10);
    EXPECT_GT(ticks, 0);
    run.setEnabled(false);
    const int stopped = ticks;
    // Thirty times the 1 ms interval, long enough for a timer still running to show itself.
    spinEventLoop(30);
    EXPECT_EQ(ticks, stopped);
}

TEST_F(Fixture, ALongButtonCaptionWrapsOntoTwoLines) {
    qt::WindowWidget& window = shown();
    button.setCaption("Emplenar l'embut");
    button.setFontSize(10);
    button.setBackColor({192, 255, 192});
    button.move(0, 0, 1455, 735);  // 97 x 49 pixels: too narrow for one line
    const QImage img = window.widgetFor(button)->grab().toImage();
    // Counts dark pixels in a rectangle whose upper bounds are excluded. The back colour has a
    // grey value of 223, far above the limit of 100, so the background adds nothing.
    auto ink = [&img](int x0, int x1, int y0, int y1) {
        int n = 0;
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) n += qGray(img.pixel(x, y)) < 100;
        return n;
    };
    // Sizes come from the grabbed image. The margin of 3 used below keeps the button's border out
    // of the counts.
    const int w = img.width(), h = img.height();
    // Two centred lines: ink above and below the middle row, none at the sides.
    EXPECT_GT(ink(3, w - 3, 3, h / 2 - 2), 10);
    EXPECT_GT(ink(3, w - 3, h / 2 + 2, h - 3), 10);
    EXPECT_EQ(ink(3, 9, 3, h - 3), 0);
    EXPECT_EQ(ink(w - 9, w - 3, 3, h - 3), 0);
}

// A window's picture is read only from a regular file: a named pipe in its
// place is taken for a missing picture at once, not waited on.
TEST_F(Fixture, APipeInPlaceOfTheWindowsPictureIsNotWaitedOn) {
    QTemporaryDir dir;
    const QString pipe = dir.filePath("FonsAigua.jpg");
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    window.setPicture(pipe.toStdString());
    // Opening a pipe for reading normally blocks until a writer opens it, and none does here, so a
    // binding that tried would never reach the check below.
    shown();
    spinEventLoop(50);
    EXPECT_EQ(window.picture(), pipe.toStdString());
}

// A window that does not take the focus on show (the demonstration's panel)
// asks the desktop not to activate it, so that the keyboard stays with the
// active window and its menus' shortcuts; any other window is activated.
TEST_F(Fixture, OnlyAWindowThatTakesTheFocusIsActivatedOnShow) {
    for (const bool takesFocus : {false, true}) {
        SCOPED_TRACE(takesFocus ? "takes the focus" : "leaves the focus");
        Window panel("P");
        panel.setTakesFocusOnShow(takesFocus);
        qt::Binding panelBinding;  // goes before `panel`
        EXPECT_EQ(panelBinding.bind(panel).testAttribute(Qt::WA_ShowWithoutActivating), !takesFocus);
    }
}

// A window left hidden gives back its native window and its screen buffer;
// shown again it has a new one, in the same place, painted as before.
TEST_F(Fixture, AHiddenWindowGivesBackItsNativeWindowAndComesBackTheSame) {
    window.setCaption("Brivanto");
    box.surface().setBackColor({10, 120, 200});
    box.surface().clear();
    qt::WindowWidget& w = shown();
    spinEventLoop(20);
    const QRect placed = w.geometry();
    const QImage before = w.grab().toImage();
    window.hideWindow();
    spinEventLoop(20);
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.testAttribute(Qt::WA_WState_Created));
    EXPECT_EQ(w.windowHandle(), nullptr);
    window.showWindow();
    spinEventLoop(20);
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(w.windowHandle(), nullptr);
    EXPECT_EQ(w.geometry(), placed);
    EXPECT_EQ(w.windowTitle(), QString("Brivanto"));
    EXPECT_EQ(w.grab().toImage(), before);
}

// Hidden and shown again before the events are delivered, it keeps its window.
TEST_F(Fixture, AWindowShownAgainAtOnceKeepsItsNativeWindow) {
    qt::WindowWidget& w = shown();
    spinEventLoop(20);
    window.hideWindow();
    window.showWindow();
    spinEventLoop(20);
    EXPECT_TRUE(w.isVisible());
    EXPECT_NE(w.windowHandle(), nullptr);
}

// A box nobody sees lets go of its model raster: hidden while its window is
// shown, or hidden when its window is shown. Shown again it looks as before,
// and the model reads the same pixels.
TEST_F(Fixture, ABoxNobodySeesLetsGoOfItsRasterAndComesBackTheSame) {
    box.setBackColor({10, 120, 200});
    Surface& s = box.surface();
    ASSERT_TRUE(s.drawPicture(std::string(BRIVANTO_SOURCE_DIR "/Arxius_models/Recomana800.jpg")));
    s.setDrawWidth(3);
    s.line(0, 0, 6000, 9000, {200, 0, 0});
    s.ellipse(4000, 6000, 900, {0, 0, 0});
    s.setFillColor({0, 200, 0});
    s.floodFill(266, 400);
    qt::WindowWidget& w = shown();
    spinEventLoop(20);
    const Raster kept = raster(s);
    const QImage before = w.widgetFor(box)->grab().toImage();
    const struct {
        const char* what;
        std::function<void()> hide, show;
    } cases[] = {
        {"hidden in its shown window", [this] { box.hide(); }, [this] { box.show(); }},
        {"hidden when its window is shown",
         [this] {
             window.hideWindow();
             box.hide();
             window.showWindow();
         },
         [this] { box.show(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        c.hide();
        spinEventLoop(20);
        EXPECT_TRUE(SurfaceRaster::of(s).released());
        c.show();
        spinEventLoop(20);
        EXPECT_EQ(w.widgetFor(box)->grab().toImage(), before);
        EXPECT_EQ(raster(s), kept);
    }
}
