// SPDX-License-Identifier: GPL-3.0-or-later
// The main window through the real binding, offscreen, at display factors
// other than 1: the factor for each screen, the scene drawn at device
// resolution, marking by clicking, window states, and a frame painted
// piecewise equal to one painted whole.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QMouseEvent>
#include <QProcess>
#include <QScreen>
#include <cmath>
#include <cstdlib>

#include "platform/qt/QtDesktop.h"
#include "platform/qt/RasterImage.h"
#include "platform/qt/ShapePainter.h"
#include "platform/qt/SurfaceWidget.h"
#include "platform/system/Random.h"
#include "platform/toolkit/ShapePainter.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "simulator/app/ResetScene.h"
#include "simulator/startup_support.h"
#include "simulator/window/Marking.h"

using namespace testing_support;

namespace {

// Every control the window shows lies inside its client area. A borderless
// panel in the window's own colour shows only its controls.
void expectAllInside(platform::qt::WindowWidget& w, platform::Container& c, const QRect& client) {
    for (platform::Control* child : c.children()) {
        QWidget* widget = w.widgetFor(*child);
        if (!widget || !child->visible() || child->width() <= 0 || child->height() <= 0) continue;
        const bool bare = child->kind() == platform::ControlKind::PictureBox && !child->border() &&
                          child->backColor() == w.model().backColor();
        if (bare) {
            expectAllInside(w, static_cast<platform::Container&>(*child), client);
            continue;
        }
        QRect r(widget->mapTo(w.centralWidget(), QPoint(0, 0)), widget->size());
        if (widget->parentWidget() != w.centralWidget())  // what the panel shows of it
            r &= QRect(widget->parentWidget()->mapTo(w.centralWidget(), QPoint(0, 0)), widget->parentWidget()->size());
        EXPECT_TRUE(client.adjusted(0, 0, 1, 1).contains(r))
            << child->name() << " " << r.x() << "," << r.y() << " " << r.width() << "x" << r.height();
    }
}

void processEvents() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// A simulator with salt fallen and `released` particles in solution.
std::unique_ptr<vesmora::Program> withParticles(float screenWidth, int released) {
    platform::random().seed(7);
    auto p = startedSimulator(screenWidth);
    vesmora::Separacio& f = p->main;
    f.solidItem(1).click();
    f.MesclaDSolid.click();
    for (int i = 0; i < 2000 && (f.SolidFalling || f.DissolvedCount < released); ++i) f.tmrRellotge.fire();
    return p;
}

// What the binding made of the windows on an offscreen screen of that size.
QJsonObject probe(int width, int height, const char* program, const QString& qtScale = QString()) {
    QProcess p;
    if (!qtScale.isEmpty()) {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("QT_SCALE_FACTOR", qtScale);
        p.setProcessEnvironment(env);
    }
    p.start(QStringLiteral(FACTOR_PROBE), {QString::number(width), QString::number(height), program});
    EXPECT_TRUE(p.waitForFinished(30000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).object();
}

QRect rectOf(const QJsonValue& v) {
    const QJsonObject o = v.toObject();
    return QRect(o["x"].toInt(), o["y"].toInt(), o["w"].toInt(), o["h"].toInt());
}

// The whole layout inside the client area, filling it along one side.
void expectFitted(const QJsonObject& w, const char* what) {
    SCOPED_TRACE(what);
    const QRect client = rectOf(w["client"]);
    // The layout with the room the window keeps at its right and bottom edges.
    const double margin = w["edgeMargin"].toDouble();
    const double f = w["factor"].toDouble(), ew = w["extentW"].toDouble() + margin,
                 eh = w["extentH"].toDouble() + margin;
    EXPECT_DOUBLE_EQ(f, std::min(client.width() / ew, client.height() / eh));
    EXPECT_TRUE(std::fabs(ew * f - client.width()) < 1e-6 || std::fabs(eh * f - client.height()) < 1e-6);
    int reachRight = 0, reachBottom = 0;
    for (const QJsonValue& c : w["controls"].toArray()) {
        const QRect r = rectOf(c);
        // A pixel or two of rounding at the far edge.
        EXPECT_TRUE(client.adjusted(0, 0, 2, 2).contains(r))
            << c.toObject()["name"].toString().toStdString() << " " << r.x() << "," << r.y() << " " << r.width() << "x"
            << r.height();
        reachRight = std::max(reachRight, r.right() + 1);
        reachBottom = std::max(reachBottom, r.bottom() + 1);
    }
    // Nothing cut, and the layout reaches the far side it fills.
    const int kept = static_cast<int>(std::ceil(margin * f));
    EXPECT_TRUE(reachRight >= client.width() - 2 - kept || reachBottom >= client.height() - 2 - kept)
        << reachRight << " " << reachBottom;
    // A window that keeps room there keeps it.
    if (margin > 0) {
        EXPECT_TRUE(reachRight <= client.width() - kept + 1 && reachBottom <= client.height() - kept + 1);
    }
}

}  // namespace

// For each screen a school has (its available area), the factor makes the
// whole layout of the main window, of the crystallization's panels, of the
// help window and of the launcher's title window fit and fill one side.
TEST(DisplayFactor, TheLayoutFitsEachScreenAndFillsOneSide) {
    struct Case {
        int width, height;
        double scale;       // the screen class: unchanged by the factor
        double mainFactor;  // roughly
    };
    for (const Case c : {Case{800, 600, 0.78125, 1.019}, Case{1024, 600, 1, 0.849}, Case{1024, 768, 1, 1.020},
                         Case{1280, 800, 1.125, 1.016}, Case{1366, 728, 1.125, 0.922}, Case{1920, 1080, 1.125, 1.382},
                         Case{2560, 1440, 1.125, 1.838}, Case{3840, 2160, 1.125, 2.763}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        const QJsonObject v = probe(c.width, c.height, "vesmora");
        EXPECT_EQ(v["screenScale"].toDouble(), c.scale);
        const QJsonObject main = v["main"].toObject();
        EXPECT_TRUE(main["maximized"].toBool());
        EXPECT_TRUE(rectOf(v["available"]).contains(rectOf(main["geometry"])));
        EXPECT_NEAR(main["factor"].toDouble(), c.mainFactor, 0.01);
        expectFitted(main, "main window");
        expectFitted(v["crystallization"].toObject(), "crystallization");
        // The help window: inside the available area, frame and all, and its
        // text box is its whole client area.
        const QJsonObject help = v["help"].toObject();
        EXPECT_TRUE(rectOf(v["available"]).contains(rectOf(help["frame"])));
        const QJsonArray helpControls = help["controls"].toArray();
        ASSERT_EQ(helpControls.size(), 1);
        EXPECT_EQ(rectOf(helpControls[0]), rectOf(help["client"]));
        const QJsonObject title = probe(c.width, c.height, "lumaret")["title"].toObject();
        EXPECT_TRUE(title["maximized"].toBool());
        expectFitted(title, "title window");
    }
}

// With Qt's own scale (QT_SCALE_FACTOR=2, as a desktop set to 200 % gives),
// the factor in Qt's pixels is halved: the screen's device pixels are what the
// layout fills, once.
TEST(DisplayFactor, QtsOwnScaleIsNotAppliedTwice) {
    const QJsonObject plain = probe(3840, 2160, "vesmora");
    const QJsonObject doubled = probe(3840, 2160, "vesmora", "2");
    ASSERT_EQ(doubled["devicePixelRatio"].toDouble(), 2.0);
    const double devicePixels = doubled["main"].toObject()["factor"].toDouble() * 2.0;
    // Within the menu bar's height, which Qt's scale doubles too.
    EXPECT_NEAR(devicePixels / plain["main"].toObject()["factor"].toDouble(), 1.0, 0.02);
    expectFitted(doubled["main"].toObject(), "main window at Qt's scale 2");
}

TEST(DisplayFactor, LargeScreensShowTheSceneAtTheirOwnResolution) {
    auto p = startedSimulator(3840 * 15.0f);
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(p->main);
    w.fixDisplayFactor(2.5);
    w.show();
    processEvents();
    QWidget* box = w.widgetFor(p->main.Caja);
    const platform::Surface& s = p->main.Caja.surface();
    EXPECT_EQ(box->size(), QSize(std::lround(s.pixelWidth() * 2.5), std::lround(s.pixelHeight() * 2.5)));
    // Outlines change colour at places that a raster of model pixels
    // stretched 2.5 times could not have: not a small picture enlarged.
    const QImage shot = box->grab().toImage();
    int edges = 0, offGrid = 0;
    for (int y = 0; y < shot.height(); y += 7)
        for (int x = 1; x < shot.width(); ++x)
            if (shot.pixel(x, y) != shot.pixel(x - 1, y)) {
                ++edges;
                offGrid += static_cast<int>(std::floor(x / 2.5)) == static_cast<int>(std::floor((x - 1) / 2.5));
            }
    EXPECT_GT(edges, 100);
    EXPECT_GT(offGrid, edges / 4);
}

// A click where a particle is shown marks that particle, below and above factor 1.
TEST(DisplayFactor, ClickingAParticleMarksItAtEveryFactor) {
    for (const double factor : {0.8, 1.0, 2.5}) {
        SCOPED_TRACE(factor);
        auto p = withParticles(1024 * 15.0f, 30);
        vesmora::Separacio& f = p->main;
        f.AccionsCongelar.click();  // the particles stay where they are shown
        f.AccionsMarcar.click();
        platform::qt::Binding binding;
        platform::qt::WindowWidget& w = binding.bind(f);
        w.fixDisplayFactor(factor);
        w.show();
        processEvents();
        auto* box = static_cast<platform::qt::SurfaceWidget*>(w.widgetFor(f.Caja));
        ASSERT_NE(box, nullptr);
        // A dissolved particle that no other circle listed before it covers at its centre.
        int chosen = -1;
        for (int k = 0; k < f.DissolvedCount && chosen < 0; ++k) {
            const int i = f.DissolvedList[k];
            const float cx = p->world.ScreenLeft[i] + p->world.Diameter / 2,
                        cy = p->world.ScreenTop[i] + p->world.Diameter / 2;
            if (vesmora::ParticleAt(f, cx, cy) == i) chosen = i;
        }
        ASSERT_GE(chosen, 0);
        const platform::Shape& circle = f.Cercle[chosen];
        const QPointF at((circle.left() + circle.width() / 2) / 15.0 * factor,
                         (circle.top() + circle.height() / 2) / 15.0 * factor);
        QMouseEvent press(QEvent::MouseButtonPress, at, box->mapToGlobal(at), Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QApplication::sendEvent(box, &press);
        EXPECT_EQ(circle.fillColor(), (platform::Rgb{255, 0, 0}));
    }
}

// Minimised and back: a maximised window comes back maximised; restored, it
// lies inside the available area.
TEST(DisplayFactor, MinimiseAndRestoreKeepTheStateAndTheScreen) {
    auto p = startedSimulator(1366 * 15.0f);
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(p->main);
    w.show();
    processEvents();
    ASSERT_TRUE(w.isMaximized());
    const QRect area = w.screen()->availableGeometry();
    EXPECT_TRUE(w.geometry() == area || w.frameGeometry() == area);
    p->main.minimize();
    EXPECT_TRUE(w.isMinimized());
    EXPECT_TRUE(w.windowState() & Qt::WindowMaximized);
    p->main.activate();  // what a second start does
    EXPECT_EQ(p->main.state(), platform::WindowState::Maximized);
    EXPECT_TRUE(w.isMaximized());
    EXPECT_FALSE(w.isMinimized());
    // The desktop minimises and restores it.
    w.setWindowState(w.windowState() | Qt::WindowMinimized);
    EXPECT_EQ(p->main.state(), platform::WindowState::Minimized);
    w.setWindowState(w.windowState() & ~Qt::WindowMinimized);
    EXPECT_EQ(p->main.state(), platform::WindowState::Maximized);
    // Un-maximised: smaller than the area, inside it, and its layout still whole.
    w.setWindowState(Qt::WindowNoState);
    processEvents();
    EXPECT_EQ(p->main.state(), platform::WindowState::Normal);
    EXPECT_TRUE(area.contains(w.frameGeometry()));
    EXPECT_LT(w.width(), area.width());
    EXPECT_LT(w.height(), area.height());
    expectAllInside(w, p->main, QRect(QPoint(0, 0), w.centralWidget()->size()));
    // Maximised again by the program, it fills the area.
    p->main.maximize();
    processEvents();
    EXPECT_TRUE(w.geometry() == area || w.frameGeometry() == area);
}

// A reset lays the controls out at their base places before it scales them:
// on every screen class the layout the window shows afterwards is the one it
// showed before, at the same factor, however often it is reset.
TEST(DisplayFactor, AResetLeavesTheFactorAsItWas) {
    for (const float screenWidth : {kSmallScreen, kMiddleScreen, kLargeScreen}) {
        SCOPED_TRACE(screenWidth);
        auto p = startedSimulator(screenWidth);
        platform::qt::Binding binding;
        platform::qt::WindowWidget& w = binding.bind(p->main);
        w.show();
        processEvents();
        const double factor = w.displayFactor();
        const QSizeF extent = w.layoutExtent();
        for (int i = 0; i < 2; ++i) {
            p->main.AccionsInici.click();
            processEvents();
        }
        EXPECT_EQ(w.layoutExtent(), extent);
        EXPECT_EQ(w.displayFactor(), factor);
    }
}

// A control moved for good beyond the layout makes it larger: the whole
// layout fits again, at a smaller factor.
TEST(DisplayFactor, AControlThatReachesFurtherMakesTheLayoutLarger) {
    auto p = startedSimulator(kMiddleScreen);
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(p->main);
    w.show();
    processEvents();
    const double factor = w.displayFactor();
    const QSizeF extent = w.layoutExtent();
    platform::Control& button = p->main.cmdEmbut;
    button.move(extent.width() * 15 + 1500, button.top());
    processEvents();
    EXPECT_DOUBLE_EQ(w.layoutExtent().width(), (button.left() + button.width()) / 15.0);
    EXPECT_LT(w.displayFactor(), factor);
    const QRect shown(w.widgetFor(button)->mapTo(w.centralWidget(), QPoint(0, 0)), w.widgetFor(button)->size());
    EXPECT_TRUE(QRect(QPoint(0, 0), w.centralWidget()->size()).adjusted(0, 0, 1, 1).contains(shown));
}

// A particle as the binding shows it over the model's own pixels `back`: a
// round disc, antialiased, at the centre and of the diameter of its circle,
// nothing painted beyond its square. How much of each pixel the disc covers
// is read from a channel in which its outline and its inside have the same
// value, far from the background's. Returns false when the circle lies over
// no plain background, or its square or the pixel round it reaches another
// shape, a label or the edge, so that it cannot be read alone.
bool expectRoundDisc(const QImage& shown, const QImage& back, const platform::PictureBox& box, const platform::Shape& s,
                     const QRegion& labels) {
    const platform::PixelBox b = platform::PictureBox::pixelBoxOf(s);
    const int d = std::min(b.w, b.h), x0 = b.x + (b.w - d) / 2, y0 = b.y + (b.h - d) / 2;
    const QRect square(x0, y0, d, d), around = square.adjusted(-1, -1, 1, 1);
    if (d < 3 || !back.rect().contains(around) || labels.intersects(around)) return false;
    for (const platform::Shape* o : box.zOrder()) {
        if (o == &s || !o->visible()) continue;
        const platform::PixelBox ob = platform::PictureBox::pixelBoxOf(*o);
        if (around.intersects(QRect(ob.x, ob.y, ob.w, ob.h))) return false;
    }
    const QRgb under = back.pixel(x0, y0);
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (back.pixel(x, y) != under) return false;
    const int fill[3] = {s.fillColor().r, s.fillColor().g, s.fillColor().b},
              border[3] = {s.borderColor().r, s.borderColor().g, s.borderColor().b},
              ground[3] = {qRed(under), qGreen(under), qBlue(under)};
    int channel = -1;
    for (int k = 0; k < 3; ++k)
        if (fill[k] == border[k] && std::abs(ground[k] - fill[k]) >= 100 &&
            (channel < 0 || std::abs(ground[k] - fill[k]) > std::abs(ground[channel] - fill[channel])))
            channel = k;
    if (channel < 0) return false;
    const auto value = [&](int x, int y) {
        const QRgb c = shown.pixel(x, y);
        return channel == 0 ? qRed(c) : channel == 1 ? qGreen(c) : qBlue(c);
    };
    SCOPED_TRACE(testing::Message() << "circle at " << x0 << "," << y0 << ", diameter " << d);
    // Nothing beyond its square.
    for (int y = around.top(); y <= around.bottom(); ++y)
        for (int x = around.left(); x <= around.right(); ++x)
            if (!square.contains(x, y)) {
                EXPECT_EQ(shown.pixel(x, y), under) << x << "," << y;
            }
    double area = 0, mx = 0, my = 0;
    int blended = 0;
    for (int y = y0; y < y0 + d; ++y)
        for (int x = x0; x < x0 + d; ++x) {
            const double a = double(ground[channel] - value(x, y)) / (ground[channel] - fill[channel]);
            area += a, mx += a * (x + 0.5), my += a * (y + 0.5);
            blended += a > 0.02 && a < 0.98;
        }
    // A disc's area, not a square's (4/pi as large), about its circle's centre.
    EXPECT_NEAR(area, M_PI * d * d / 4, 0.06 * M_PI * d * d / 4);
    EXPECT_NEAR(mx / area, x0 + d / 2.0, 0.15);
    EXPECT_NEAR(my / area, y0 + d / 2.0, 0.15);
    EXPECT_GT(blended, 0);  // an antialiased edge
    return true;
}

// Painting only the places that changed gives, frame after frame, the same
// pixels as painting the whole box at once; at factor 1 those are the model's
// own pixels wherever no shape is shown, and each particle is a round disc.
TEST(DisplayFactor, AFramePaintedPiecewiseEqualsOnePaintedWhole) {
    auto p = withParticles(1024 * 15.0f, 60);
    vesmora::Separacio& f = p->main;
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(f);
    w.fixDisplayFactor(1.0);
    w.show();
    processEvents();
    QWidget* box = w.widgetFor(f.Caja);
    for (int tick = 0; tick < 40; ++tick) {
        f.tmrRellotge.fire();
        processEvents();
    }
    // What is on screen now was painted piece by piece.
    const QImage onScreen = w.screen()->grabWindow(w.winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QPoint at = box->mapTo(&w, QPoint(0, 0));
    const QImage piecewise = onScreen.copy(QRect(at, box->size()));
    // The box painted whole by the widget itself.
    const QImage whole = box->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The model's own pixels: its raster, and the box with its shapes as the runners paint it.
    const QImage back = platform::qt::imageOf(platform::raster(f.Caja.surface())).copy();
    platform::Raster modelPicture;
    platform::paintPictureBox(f.Caja, modelPicture);
    const QImage model = platform::qt::imageOf(modelPicture).copy();
    ASSERT_EQ(whole.size(), piecewise.size());
    ASSERT_EQ(model.size(), piecewise.size());
    // Its labels lie over it; where shapes are shown the binding draws them its own way.
    QRegion labels, shapes;
    for (platform::Control* c : f.Caja.children())
        if (QWidget* lw = w.widgetFor(*c); lw && lw->isVisible()) labels += lw->geometry();
    for (const platform::Shape* s : f.Caja.zOrder())
        if (s->visible()) shapes += platform::qt::ShapePainter::deviceRectOf(*s, 1.0);
    int compared = 0;
    for (int y = 0; y < whole.height(); ++y)
        for (int x = 0; x < whole.width(); ++x) {
            if (labels.contains(QPoint(x, y))) continue;
            ASSERT_EQ(piecewise.pixel(x, y), whole.pixel(x, y)) << x << "," << y;
            if (shapes.contains(QPoint(x, y))) continue;
            ++compared;
            ASSERT_EQ(piecewise.pixel(x, y), model.pixel(x, y)) << x << "," << y;
        }
    EXPECT_GT(compared, whole.width() * whole.height() / 2);
    // The dissolved particles, those that can be read alone.
    int discs = 0;
    for (int k = 0; k < f.DissolvedCount; ++k)
        discs += expectRoundDisc(piecewise, back, f.Caja, f.Cercle[f.DissolvedList[k]], labels);
    EXPECT_GE(discs, 10);
}

// A particle is a round disc on screen at every factor, 1 and small screens included: its bounding square's corners
// stay mostly background, its centre is the fill, and the edge between them is blended (antialiased).
TEST(DisplayFactor, ParticlesAreRoundAtEveryFactor) {
    platform::PictureBox box("Caja");
    box.move(0, 0, 60 * 15, 60 * 15);
    platform::ShapeArray circles(box, "Cercle", platform::ShapeType::Circle);
    const QColor fill(0, 0, 200);
    for (const int size : {4, 5, 6, 8, 12}) {
        for (const double scale : {0.6, 0.75, 0.8, 0.9, 0.95, 1.0, 1.25, 2.0, 2.5, 3.0}) {
            SCOPED_TRACE(testing::Message() << "diameter " << size << " at " << scale);
            platform::Shape& s = circles[0];
            s.move(10 * 15.0f, 10 * 15.0f, size * 15.0f, size * 15.0f);
            s.setFillColor({0, 0, 200});
            s.setBorderColor({0, 0, 200});
            s.setHasBorder(true);
            s.setOpaque(true);
            s.show();
            QImage shot(std::lround(60 * scale), std::lround(60 * scale), QImage::Format_RGB32);
            shot.fill(Qt::white);
            {
                QPainter p(&shot);
                platform::qt::ShapePainter shapes;
                shapes.paint(box, p, scale, QRegion(shot.rect()));
            }
            const int x0 = std::lround(10 * scale), d = std::max(1L, std::lround(size * scale));
            // Two device pixels a side hold no curve to show.
            if (d < 3) continue;
            const auto blueness = [&](int x, int y) { return 255 - qRed(shot.pixel(x, y)); };
            // Three pixels a side: a corner pixel holds a little more than half
            // the disc, yet less than the middle of a side does.
            const int cornerLimit = d == 3 ? blueness(x0 + 1, x0) : 128;
            for (const QPoint corner :
                 {QPoint(x0, x0), QPoint(x0 + d - 1, x0), QPoint(x0, x0 + d - 1), QPoint(x0 + d - 1, x0 + d - 1)})
                EXPECT_LT(blueness(corner.x(), corner.y()), cornerLimit) << corner.x() << "," << corner.y();
            EXPECT_EQ(QColor(shot.pixel(x0 + d / 2, x0 + d / 2)), fill);
            int blended = 0;
            for (int y = x0; y < x0 + d; ++y)
                for (int x = x0; x < x0 + d; ++x) blended += blueness(x, y) > 0 && blueness(x, y) < 255;
            EXPECT_GT(blended, 0);
        }
    }
}
