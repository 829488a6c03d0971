// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's windows on the desktop, through the real binding offscreen:
// a title bar with the caption and no buttons, and closing any of them by the
// desktop's means leaves as "Sortir" does.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QCoreApplication>
#include <QFile>
#include <QFontMetricsF>
#include <QMenuBar>
#include <QTemporaryDir>
#include <QTest>
#include <cmath>

#include "launcher/CalibrationResult.h"
#include "launcher/Program.h"
#include "platform/qt/FittingLabel.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "platform/system/Clock.h"
#include "platform/toolkit/Desktop.h"

namespace {

constexpr Qt::WindowFlags kButtons = Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                     Qt::WindowMaximizeButtonHint | Qt::WindowSystemMenuHint |
                                     Qt::WindowContextHelpButtonHint;

struct Launcher : ::testing::Test {
    QTemporaryDir dir;
    platform::FakeClock fakeClock;
    std::string path = dir.filePath("Optim_boles.txt").toStdString();
    std::unique_ptr<lumaret::Program> p;
    platform::qt::Binding binding;
    void SetUp() override {
        platform::setClock(&fakeClock);
        platform::resetDesktop();
        p = std::make_unique<lumaret::Program>(path);
        for (platform::Window* w : windows()) binding.bind(*w);
    }
    void TearDown() override {
        for (platform::Window* w : windows()) binding.release(*w);
        p.reset();
        platform::setClock(nullptr);
        platform::resetDesktop();
    }
    std::vector<platform::Window*> windows() { return {&p->startup, &p->calibration, &p->title}; }
    void writeCalibrationFile() {
        QFile f(QString::fromStdString(path));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(" .07\r\n 120\r\n");
    }
};

}  // namespace

TEST_F(Launcher, EveryWindowHasATitleBarWithItsCaptionAndNoButtons) {
    p->start();
    p->startup.Timer1.fire();
    for (platform::Window* w : windows()) {
        const Qt::WindowFlags flags = binding.widgetOf(*w)->windowFlags();
        EXPECT_TRUE(flags & Qt::CustomizeWindowHint) << w->name();
        EXPECT_TRUE(flags & Qt::WindowTitleHint) << w->name();
        EXPECT_FALSE(flags & kButtons) << w->name() << " " << std::hex << flags.toInt();
        EXPECT_EQ(binding.widgetOf(*w)->windowTitle().toStdString(), w->caption());
    }
    EXPECT_EQ(binding.widgetOf(p->title)->windowTitle(), QString("Brivanto"));
}

// Each window closed by the desktop (a window manager's menu, Alt+F4) removes
// the calibration file and ends the launcher.
TEST_F(Launcher, ClosingAnyWindowByTheDesktopLeavesAsSortirDoes) {
    for (std::size_t k = 0; k < 3; ++k) {
        TearDown();
        SetUp();  // a new launcher each time
        platform::Window* w = windows()[k];
        writeCalibrationFile();
        p->start();
        if (w != &p->startup) p->startup.Timer1.fire();
        if (w == &p->title) p->title.showWindow();
        ASSERT_TRUE(binding.widgetOf(*w)->isVisible()) << w->name();
        binding.widgetOf(*w)->close();
        EXPECT_TRUE(platform::desktop().record.quitRequested) << w->name();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(path))) << w->name();
    }
}

// The title window's lines of text, each in a label sized to it, are shown
// whole at every factor; a line that needs more than its label is drawn
// just small enough to fit, and one that fits keeps the label's font.
TEST_F(Launcher, EveryTitleLineIsShownWholeAtEveryFactor) {
    writeCalibrationFile();
    p->start();
    p->startup.Timer1.fire();
    p->title.showWindow();
    platform::qt::WindowWidget& w = *binding.widgetOf(p->title);
    QCoreApplication::processEvents();
    w.setWindowState(Qt::WindowNoState);
    QCoreApplication::processEvents();
    ASSERT_FALSE(w.isMaximized());
    // The layout and the room kept at its right and bottom edges.
    const double margin = p->title.edgeMargin() / 15.0;
    const QSizeF extent = w.layoutExtent() + QSizeF(margin, margin);
    auto showAt = [&](double factor) {
        // A client area that the layout fills at that factor, under the menu
        // bar as tall as it is at that factor.
        for (int pass = 0; pass < 2; ++pass) {
            w.resize(std::lround(extent.width() * factor),
                     std::lround(extent.height() * factor) + w.menuBar()->sizeHint().height());
            QCoreApplication::processEvents();
        }
        ASSERT_NEAR(w.displayFactor(), factor, 0.01);
    };
    auto fitting = [&](platform::Label& l) { return dynamic_cast<platform::qt::FittingLabel*>(w.widgetFor(l)); };
    auto expectWhole = [&](platform::Label& l, const std::string& where) {
        platform::qt::FittingLabel* label = fitting(l);
        ASSERT_NE(label, nullptr) << where;
        const QFontMetricsF m(label->shownFont());
        EXPECT_LT(m.horizontalAdvance(label->text()), label->visibleTextRect().width() + 1) << where;
        EXPECT_GE(label->shownFont().pointSizeF(), 0.85 * label->font().pointSizeF()) << where;
    };
    platform::Label* lines[] = {&p->title.lblTitol, &p->title.lblSubtitol, &p->title.lblFi};
    for (const double factor : {0.6, 0.73, 0.8, 0.85, 0.92, 1.0, 1.1, 1.35, 1.85, 2.8}) {
        showAt(factor);
        for (platform::Label* l : lines) expectWhole(*l, l->name() + " at " + std::to_string(factor));
    }
    showAt(1.0);
    for (platform::Label* l : lines) EXPECT_EQ(fitting(*l)->shownFont(), fitting(*l)->font()) << l->name();
    // A window that shows only nine tenths of a line, at a factor kept as it is.
    platform::Label& title = p->title.lblTitol;
    w.fixDisplayFactor(1.0);
    QWidget* shown = w.widgetFor(title);
    const double line = QFontMetricsF(shown->font()).horizontalAdvance(fitting(title)->text());
    w.resize(shown->x() + std::lround(line * 0.9), w.height());
    QCoreApplication::processEvents();
    EXPECT_LT(fitting(title)->shownFont().pointSizeF(), fitting(title)->font().pointSizeF());
    expectWhole(title, "cut by the window");
}

// The simulator's help window keeps its close button only.
TEST(WindowFlags, AFixedBorderKeepsOnlyTheCloseButton) {
    // The windows outlive the binding that shows them.
    platform::Window w("frmAjuda");
    w.setFixedBorder(true);
    platform::Window plain("Separacio");
    platform::qt::Binding binding;
    const Qt::WindowFlags flags = binding.bind(w).windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    const Qt::WindowFlags normal = binding.bind(plain).windowFlags();
    EXPECT_FALSE(normal & Qt::CustomizeWindowHint);
}

// Every control of the launcher's windows has a name that assistive
// technology can read; the row of squares reads as squares.
TEST_F(Launcher, EveryControlHasAnAccessibleName) {
    p->start();
    p->startup.Timer1.fire();
    p->title.showWindow();
    for (platform::Window* w : windows()) {
        for (const auto& c : w->controls()) {
            QWidget* widget = binding.widgetOf(*w)->widgetFor(*c);
            ASSERT_NE(widget, nullptr) << c->name();
            QAccessibleInterface* i = QAccessible::queryAccessibleInterface(widget);
            ASSERT_NE(i, nullptr) << c->name();
            EXPECT_FALSE(i->text(QAccessible::Name).isEmpty()) << c->name();
        }
    }
    auto name = [this](platform::Window& w, platform::Control& c) {
        return QAccessible::queryAccessibleInterface(binding.widgetOf(w)->widgetFor(c))->text(QAccessible::Name);
    };
    EXPECT_EQ(name(p->calibration, p->calibration.lblPunts), QString(QChar(0x25A0)));
    EXPECT_EQ(name(p->title, p->title.Caja), QString("Partícules en moviment"));
    EXPECT_EQ(name(p->title, p->title.lblSubtitol), QString("Mètodes de separació de mescles"));
}

// Each panel's "Tancar" takes the focus when the panel opens, so Return and
// Space close it as a click does; Escape closes it wherever the focus is.
TEST_F(Launcher, ThePanelsCloseOnEscapeReturnAndSpace) {
    writeCalibrationFile();
    p->start();
    p->startup.Timer1.fire();
    p->title.showWindow();
    platform::qt::WindowWidget& w = *binding.widgetOf(p->title);
    w.activateWindow();
    QCoreApplication::processEvents();
    lumaret::Models& m = p->title;
    const struct {
        platform::MenuItem& opens;
        platform::PictureBox& panel;
        platform::Button& close;
    } panels[] = {{m.FinRecom, m.picRecom, m.cmdRecom}, {m.mnuAutor, m.picSobre, m.cmdSobre}};
    for (const auto& panel : panels) {
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return, Qt::Key_Space}) {
            panel.opens.click();
            QCoreApplication::processEvents();
            ASSERT_TRUE(panel.panel.visible()) << panel.panel.name();
            QWidget* focused = QApplication::focusWidget();
            EXPECT_EQ(focused, w.widgetFor(panel.close)) << panel.panel.name() << " " << key;
            QTest::keyClick(focused ? focused : &w, key);
            QCoreApplication::processEvents();
            EXPECT_FALSE(panel.panel.visible()) << panel.panel.name() << " " << key;
            EXPECT_FALSE(panel.close.visible()) << panel.panel.name() << " " << key;
        }
    }
    // Escape with no panel open does nothing to the launcher.
    QTest::keyClick(&w, Qt::Key_Escape);
    EXPECT_TRUE(w.isVisible());
    EXPECT_FALSE(platform::desktop().record.quitRequested);
}

// As the row of squares grows to its longest (36), the calibration's lines
// keep their size once the window is at its design size, each shown whole,
// and the row is fitted to the room left on the screen.
TEST_F(Launcher, TheCalibrationLinesStayWholeAndTheirSizeAsTheRowOfSquaresGrows) {
    p->start();
    p->startup.Timer1.fire();
    platform::qt::WindowWidget& w = *binding.widgetOf(p->calibration);
    QCoreApplication::processEvents();
    ASSERT_TRUE(w.isVisible());
    auto fitting = [&](platform::Label& l) { return dynamic_cast<platform::qt::FittingLabel*>(w.widgetFor(l)); };
    const double first = w.displayFactor();
    lumaret::Optim_Boles& c = p->calibration;
    std::string squares = c.lblPunts.caption();
    while (squares.size() < 36) {
        squares += "n";
        c.lblPunts.setCaption(squares);
        c.lblProgres.setCaption(lumaret::CalibrationProgress(int(squares.size()), 36, 40 + 10 * int(squares.size())));
        QCoreApplication::processEvents();
        // The row counts at its smallest: the window, at its design size
        // or larger on this 800 x 600 screen at first, hardly shrinks.
        EXPECT_GE(w.displayFactor(), 0.8 * std::min(1.0, first)) << squares.size();
        for (platform::Label* l : {&c.lblOptim, &c.lblProgres}) {
            platform::qt::FittingLabel* label = fitting(*l);
            ASSERT_NE(label, nullptr);
            EXPECT_EQ(label->shownFont(), label->font()) << l->name() << " " << squares.size();
            const QFontMetricsF m(label->shownFont());
            EXPECT_LE(m.horizontalAdvance(label->text()), label->visibleTextRect().width() + 0.5)
                << l->name() << " " << squares.size();
        }
    }
    platform::qt::FittingLabel* row = fitting(c.lblPunts);
    const QFontMetricsF m(row->shownFont());
    EXPECT_LE(m.horizontalAdvance(row->text()), row->visibleTextRect().width() + 0.5);
    EXPECT_GE(row->shownFont().pointSizeF(), 0.55 * row->font().pointSizeF());
}
