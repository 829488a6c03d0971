// SPDX-License-Identifier: GPL-3.0-or-later
// Scroll bars through the real binding, offscreen, with real mouse, wheel and
// key events: every gesture moves the value towards the end it points to,
// whichever end is the minimum, and the change event sees the new value.
#include <gtest/gtest.h>

#include <QApplication>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWheelEvent>
#include <functional>
#include <string>

#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "platform/toolkit/ScrollBar.h"
#include "platform/toolkit/Window.h"

using namespace platform;

namespace {

// The values at the two ends of the bar on screen, not its minimum and maximum: `top` may be the
// larger number. `start` lies strictly between them, so a gesture in either direction has room to
// change the value.
struct Bar {
    const char* name;
    int16_t top, bottom, start;
};

// The two bars of the main window, and one whose minimum is at the top.
const Bar kBars[] = {{"VScrollTemp", 70, 20, 45}, {"VScrollLiquid", 100, 0, 50}, {"Plain", 0, 100, 50}};

// An end on screen. Top means the largest value for the first two bars (70 and 100) but the
// smallest for "Plain" (0).
enum class Towards { Top, Bottom };

struct Gesture {
    const char* what;
    Towards towards;
    std::function<void(QScrollBar&)> act;
};

// Asks the widget's own style where a part lies, in widget coordinates. The option is filled from
// the live widget, so the answer follows the current value. `upsideDown` has to match the widget,
// or the thumb and both trough parts would be computed for the mirrored bar.
QRect partOf(QScrollBar& s, QStyle::SubControl part) {
    QStyleOptionSlider option;
    option.initFrom(&s);
    option.orientation = Qt::Vertical;
    option.minimum = s.minimum();
    option.maximum = s.maximum();
    option.sliderPosition = s.sliderPosition();
    option.sliderValue = s.value();
    option.singleStep = s.singleStep();
    option.pageStep = s.pageStep();
    option.upsideDown = s.invertedAppearance();
    option.subControls = QStyle::SC_All;
    return s.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &s);
}

void clickOn(QScrollBar& s, QStyle::SubControl part) {
    const QRect r = partOf(s, part);
    // A fatal assertion leaves only this helper: the calling test carries on without the click.
    ASSERT_FALSE(r.isEmpty()) << "no such part";
    QTest::mouseClick(&s, Qt::LeftButton, Qt::NoModifier, r.center());
}

// Angles are in eighths of a degree, so 120 is one notch of an ordinary wheel, and a positive
// angle turns it away from the user. The event is delivered before this returns.
void wheel(QScrollBar& s, int angle) {
    const QPointF at(s.width() / 2.0, s.height() / 2.0);
    QWheelEvent e(at, s.mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                  false);
    QApplication::sendEvent(&s, &e);
}

const Gesture kGestures[] = {
    {"upper arrow", Towards::Top, [](QScrollBar& s) { clickOn(s, QStyle::SC_ScrollBarSubLine); }},
    {"lower arrow", Towards::Bottom, [](QScrollBar& s) { clickOn(s, QStyle::SC_ScrollBarAddLine); }},
    {"trough above the thumb", Towards::Top, [](QScrollBar& s) { clickOn(s, QStyle::SC_ScrollBarSubPage); }},
    {"trough below the thumb", Towards::Bottom, [](QScrollBar& s) { clickOn(s, QStyle::SC_ScrollBarAddPage); }},
    {"wheel up", Towards::Top, [](QScrollBar& s) { wheel(s, 120); }},
    {"wheel down", Towards::Bottom, [](QScrollBar& s) { wheel(s, -120); }},
    {"key Up", Towards::Top, [](QScrollBar& s) { QTest::keyClick(&s, Qt::Key_Up); }},
    {"key Down", Towards::Bottom, [](QScrollBar& s) { QTest::keyClick(&s, Qt::Key_Down); }},
    {"key Page Up", Towards::Top, [](QScrollBar& s) { QTest::keyClick(&s, Qt::Key_PageUp); }},
    {"key Page Down", Towards::Bottom, [](QScrollBar& s) { QTest::keyClick(&s, Qt::Key_PageDown); }},
};

// Member order matters: `bar` is a reference into `window`, so the window is built first, and the
// binding, declared later, is destroyed before it.
struct Shown {
    Window window{"F"};
    ScrollBar& bar;
    qt::Binding binding;
    QScrollBar* widget = nullptr;
    explicit Shown(const Bar& b) : bar(window.add<ScrollBar>(b.name)) {
        // Takes the top value first, even when it is the larger one, as in 70 to 20.
        bar.setRange(b.top, b.bottom);
        bar.setSteps(1, 5);
        bar.setValue(b.start);
        bar.move(0, 0, 375, 2655);
        window.move(0, 0, 3000, 3000);
        widget = static_cast<QScrollBar*>(binding.bind(window).widgetFor(bar));
        window.showWindow();
    }
};

}  // namespace

TEST(ScrollBarOnScreen, EveryGestureMovesTheValueTowardsTheEndItPointsTo) {
    for (const Bar& b : kBars) {
        for (const Gesture& g : kGestures) {
            // A new window for each gesture, so each one begins at `b.start`.
            Shown s(b);
            std::vector<int> seen;
            // Set after the constructor has placed the value, so only the gesture is counted.
            // Reading the bar inside the handler records what a listener would see at that moment.
            s.bar.onChange = [&] { seen.push_back(s.bar.value()); };
            g.act(*s.widget);
            const int end = g.towards == Towards::Top ? b.top : b.bottom;
            const std::string where = std::string(b.name) + ", " + g.what;
            // Must be fatal, because `seen[0]` is read next.
            ASSERT_EQ(seen.size(), 1u) << where;
            EXPECT_EQ(seen[0], s.bar.value()) << where;
            EXPECT_NE(s.bar.value(), b.start) << where;
            // Comparing distances works for both directions of range. For "VScrollTemp" the upper
            // arrow goes from 45 to 46, and the distance to 70 falls from 25 to 24; for "Plain" a
            // smaller value is the one nearer the top.
            EXPECT_LT(std::abs(end - s.bar.value()), std::abs(end - b.start)) << where << ": " << s.bar.value();
        }
    }
}

TEST(ScrollBarOnScreen, ArrowsStepByTheSmallChangeAndTheTroughByTheLargeOne) {
    Shown s(kBars[0]);  // 70 at the top, 20 at the bottom, at 45
    clickOn(*s.widget, QStyle::SC_ScrollBarSubLine);
    EXPECT_EQ(s.bar.value(), 46);
    // A large step of 5 towards the bottom value 20: 46 becomes 41.
    clickOn(*s.widget, QStyle::SC_ScrollBarAddPage);
    EXPECT_EQ(s.bar.value(), 41);
    // Home goes to the top end, which is the maximum on this bar.
    QTest::keyClick(s.widget, Qt::Key_Home);
    EXPECT_EQ(s.bar.value(), 70);
    QTest::keyClick(s.widget, Qt::Key_End);
    EXPECT_EQ(s.bar.value(), 20);
    // At the bottom end the lower arrow changes nothing and raises no event.
    int changes = 0;
    s.bar.onChange = [&] { ++changes; };
    clickOn(*s.widget, QStyle::SC_ScrollBarAddLine);
    EXPECT_EQ(s.bar.value(), 20);
    EXPECT_EQ(changes, 0);
}

TEST(ScrollBarOnScreen, TheThumbSitsAtTheEndOfTheValue) {
    for (const Bar& b : kBars) {
        Shown s(b);
        const QRect groove = partOf(*s.widget, QStyle::SC_ScrollBarGroove);
        s.bar.setValue(b.top);
        EXPECT_EQ(partOf(*s.widget, QStyle::SC_ScrollBarSlider).top(), groove.top()) << b.name;
        s.bar.setValue(b.bottom);
        EXPECT_EQ(partOf(*s.widget, QStyle::SC_ScrollBarSlider).bottom(), groove.bottom()) << b.name;
        // Dragging the thumb to the top gives the top value.
        const QPoint thumb = partOf(*s.widget, QStyle::SC_ScrollBarSlider).center();
        // The thumb still rests at the bottom end from the check above, so the drag covers the
        // whole groove.
        QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, thumb);
        // Goes 40 pixels past the groove, so the value also has to stop at the end of its range.
        QTest::mouseMove(s.widget, QPoint(thumb.x(), groove.top() - 40));
        QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(thumb.x(), groove.top() - 40));
        EXPECT_EQ(s.bar.value(), b.top) << b.name;
    }
}

// The extent of the dark (arrow) pixels in a part of the bar as drawn.
QRect arrowIn(QScrollBar& s, QStyle::SubControl part) {
    const QImage shot = s.grab().toImage();
    const QRect r = partOf(s, part);
    QRect ink;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x)
            if (qGray(shot.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
    return ink;
}

// At a large screen's factor the bar is drawn as the desktop's bar
// magnified: square arrow buttons as wide as the bar, arrows grown alike,
// and every gesture still lands on the part it points at.
TEST(ScrollBarOnScreen, AtALargeFactorTheArrowsAndThumbGrowWithTheBar) {
    Shown small(kBars[0]);
    small.binding.widgetOf(small.window)->fixDisplayFactor(1.0);
    const QRect smallArrow = arrowIn(*small.widget, QStyle::SC_ScrollBarSubLine);
    ASSERT_FALSE(smallArrow.isEmpty());
    for (const Gesture& g : kGestures) {
        Shown s(kBars[0]);
        s.binding.widgetOf(s.window)->fixDisplayFactor(2.8);
        QApplication::processEvents();
        ASSERT_GE(s.widget->width(), 65);
        const QRect up = partOf(*s.widget, QStyle::SC_ScrollBarSubLine);
        EXPECT_GE(up.height(), s.widget->width() - 3) << g.what;
        const QRect arrow = arrowIn(*s.widget, QStyle::SC_ScrollBarSubLine);
        EXPECT_GE(arrow.width(), 2.4 * smallArrow.width()) << g.what;
        const int before = s.bar.value();
        g.act(*s.widget);
        const int end = g.towards == Towards::Top ? kBars[0].top : kBars[0].bottom;
        EXPECT_LT(std::abs(end - s.bar.value()), std::abs(end - before)) << g.what;
    }
    // The thumb dragged to the top gives the top value.
    Shown s(kBars[0]);
    s.binding.widgetOf(s.window)->fixDisplayFactor(2.8);
    const QRect groove = partOf(*s.widget, QStyle::SC_ScrollBarGroove);
    const QPoint thumb = partOf(*s.widget, QStyle::SC_ScrollBarSlider).center();
    QTest::mousePress(s.widget, Qt::LeftButton, Qt::NoModifier, thumb);
    QTest::mouseMove(s.widget, QPoint(thumb.x(), groove.top() - 40));
    QTest::mouseRelease(s.widget, Qt::LeftButton, Qt::NoModifier, QPoint(thumb.x(), groove.top() - 40));
    EXPECT_EQ(s.bar.value(), kBars[0].top);
}
