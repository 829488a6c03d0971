// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus through the real binding, offscreen, at display
// factors up to those of the largest screens: each menu, drawn by the
// desktop's style, shows the whole text of every item, never one cut short
// with an ellipsis.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFontMetrics>
#include <QMenu>
#include <QMenuBar>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/qt/QtDesktop.h"
#include "simulator/startup_support.h"

using namespace testing_support;

namespace {

// A paint device that keeps only the texts drawn on it, as the style drew
// them (an item the style found too narrow ends in an ellipsis).
class TextRecorder : public QPaintEngine {
public:
    QStringList texts;
    bool begin(QPaintDevice*) override { return true; }
    bool end() override { return true; }
    void updateState(const QPaintEngineState&) override {}
    void drawPixmap(const QRectF&, const QPixmap&, const QRectF&) override {}
    void drawPolygon(const QPointF*, int, PolygonDrawMode) override {}
    void drawTextItem(const QPointF&, const QTextItem& t) override { texts << t.text(); }
    Type type() const override { return User; }
};

class TextDevice : public QPaintDevice {
public:
    explicit TextDevice(QSize size) : size_(size) {}
    QPaintEngine* paintEngine() const override { return &engine_; }
    QStringList texts() const { return engine_.texts; }

protected:
    int metric(PaintDeviceMetric m) const override {
        switch (m) {
            case PdmWidth: return size_.width();
            case PdmHeight: return size_.height();
            case PdmWidthMM: return size_.width() * 254 / 960;
            case PdmHeightMM: return size_.height() * 254 / 960;
            case PdmNumColors: return 0x7fffffff;
            case PdmDepth: return 32;
            case PdmDpiX:
            case PdmDpiY:
            case PdmPhysicalDpiX:
            case PdmPhysicalDpiY: return 96;
            case PdmDevicePixelRatio: return 1;
            case PdmDevicePixelRatioScaled: return static_cast<int>(devicePixelRatioFScale());
            default: return 0;
        }
    }

private:
    QSize size_;
    mutable TextRecorder engine_;
};

// The texts the style draws for `menu` as it would pop up.
QStringList drawnTexts(QMenu& menu) {
    menu.ensurePolished();
    menu.resize(menu.sizeHint());
    TextDevice device(menu.size());
    menu.render(&device);
    return device.texts();
}

QString withoutMnemonic(QString s) { return s.remove(QRegularExpression("&(?!&)")); }

}  // namespace

TEST(MenuScaling, EveryMenuItemShowsItsWholeTextAtEveryFactor) {
    auto p = startedSimulator();
    vesmora::Separacio& f = p->main;
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(f);
    f.showWindow();
    auto expectWhole = [&] {
        // Every menu and submenu.
        std::vector<QMenu*> menus;
        for (QAction* top : w.menuBar()->actions())
            if (top->menu()) menus.push_back(top->menu());
        for (std::size_t i = 0; i < menus.size(); ++i)
            for (QAction* a : menus[i]->actions())
                if (a->menu()) menus.push_back(a->menu());
        for (QMenu* menu : menus) {
            const QStringList drawn = drawnTexts(*menu);
            for (const QString& t : drawn) EXPECT_FALSE(t.contains(QChar(0x2026))) << t.toStdString();
            for (QAction* a : menu->actions()) {
                if (a->isSeparator() || !a->isVisible()) continue;
                EXPECT_TRUE(drawn.contains(withoutMnemonic(a->text())))
                    << withoutMnemonic(a->text()).toStdString() << " in " << drawn.join(" | ").toStdString();
            }
        }
    };
    for (const double factor : {1.0, 1.4, 2.0, 2.763, 3.5}) {
        SCOPED_TRACE(factor);
        w.fixDisplayFactor(factor);
        QApplication::processEvents();
        expectWhole();
    }
    // An item whose text changes at the large factor: its menu follows.
    f.AccionsMarcar.setCaption("Marcar/Desmarcar partícules del sòlid i del líquid");
    QApplication::processEvents();
    expectWhole();
}

// At a 4K screen's factor, each menu popped up as the pupil opens it, before
// and after captions change by freezing and unfreezing the picture: every
// item's text whole in its place.
TEST(MenuScaling, APoppedUpMenuStaysWholeAfterItsCaptionsChange) {
    auto p = startedSimulator();
    vesmora::Separacio& f = p->main;
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(f);
    f.showWindow();
    f.solidItem(3).click();
    w.fixDisplayFactor(2.763);
    QApplication::processEvents();
    QMenu* accions = w.actionFor(f.mnuAccions)->menu();
    ASSERT_NE(accions, nullptr);
    auto expectWholeWhenPoppedUp = [&](const char* when) {
        accions->popup(QPoint(0, 0));
        QApplication::processEvents();
        TextDevice device(accions->size());
        accions->render(&device);
        const QStringList drawn = device.texts();
        for (const QString& t : drawn) EXPECT_FALSE(t.contains(QChar(0x2026))) << when << ": " << t.toStdString();
        for (QAction* a : accions->actions()) {
            if (a->isSeparator() || !a->isVisible()) continue;
            const QString text = withoutMnemonic(a->text());
            EXPECT_TRUE(drawn.contains(text)) << when << ": " << text.toStdString();
            EXPECT_GE(accions->actionGeometry(a).width(), QFontMetrics(accions->font()).horizontalAdvance(text))
                << when << ": " << text.toStdString();
        }
        accions->hide();
        QApplication::processEvents();
    };
    expectWholeWhenPoppedUp("at the start");
    f.AccionsCongelar.click();
    QApplication::processEvents();
    expectWholeWhenPoppedUp("frozen");
    f.AccionsCongelar.click();
    QApplication::processEvents();
    expectWholeWhenPoppedUp("unfrozen");
}

// A submenu's arrow grows with the menu's font.
TEST(MenuScaling, SubmenuArrowsGrowWithTheFactor) {
    auto p = startedSimulator();
    vesmora::Separacio& f = p->main;
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(f);
    f.showWindow();
    QAction* solids = w.actionFor(f.MesclaESolid);
    ASSERT_NE(solids, nullptr);
    QMenu* menu = w.actionFor(f.mnuMD)->menu();
    ASSERT_NE(menu, nullptr);
    // The height of the dark pixels at the right end of the submenu's item.
    auto arrowHeight = [&] {
        menu->popup(QPoint(0, 0));
        QApplication::processEvents();
        const QImage shot = menu->grab().toImage();
        const QRect item = menu->actionGeometry(solids);
        int top = item.bottom(), bottom = item.top();
        for (int y = item.top(); y <= item.bottom(); ++y)
            for (int x = item.right() - item.height(); x <= item.right(); ++x)
                if (qGray(shot.pixel(x, y)) < 100) {
                    top = std::min(top, y);
                    bottom = std::max(bottom, y);
                }
        menu->hide();
        return bottom - top + 1;
    };
    w.fixDisplayFactor(1.0);
    const int small = arrowHeight();
    w.fixDisplayFactor(2.763);
    const int large = arrowHeight();
    ASSERT_GT(small, 2);
    EXPECT_GE(large, 2.3 * small) << small << " " << large;
}
