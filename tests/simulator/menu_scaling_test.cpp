// SPDX-License-Identifier: GPL-3.0-or-later
// The main window's menus through the real binding, offscreen, at display
// factors up to those of the largest screens: each menu, drawn by the
// desktop's style, shows the whole text of every item, never one cut short
// with an ellipsis.
#include <gtest/gtest.h>

#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QRegularExpression>
#include <QStringList>
#include <QWidget>
#include <vector>

#include "platform/qt/QtDesktop.h"
#include "startup_support.h"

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
