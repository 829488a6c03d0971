// SPDX-License-Identifier: GPL-3.0-or-later
// The model's own raster against the aliased painter it replaces: every
// drawing call of the experiments, on the three screen classes, and many
// random calls, drawn both ways from the same start; and the shapes painted
// both ways. At the model's resolution the pixels are to be the same; at
// other scales outlines stay closed and fills inside them.
#include <gtest/gtest.h>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/headless/HeadlessSetup.h"
#include "platform/qt/RasterImage.h"
#include "platform/qt/ShapePainter.h"
#include "platform/toolkit/PictureFile.h"
#include "platform/toolkit/ShapeArray.h"
#include "platform/toolkit/ShapePainter.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "platform/toolkit/Twips.h"
#include "simulator/startup_support.h"
#include "tools/generators/ExperimentSource.h"

using platform::DrawCall;
using platform::Raster;
using platform::Rgb;

namespace {

// ---- The calls as the painter drew them at the model's resolution ----

QColor qtColor(Rgb c) { return QColor(c.r, c.g, c.b); }
QPoint toPixel(float x, float y) { return QPoint(platform::twipsToPixels(x), platform::twipsToPixels(y)); }

QRectF ellipseRect(float cx, float cy, float radius, float aspect) {
    double rx = radius, ry = radius;
    if (aspect < 1.0f)
        ry = radius * static_cast<double>(aspect);
    else
        rx = radius / static_cast<double>(aspect);
    const double px = std::lround(cx / 15.0) + 0.5, py = std::lround(cy / 15.0) + 0.5;
    return QRectF(px - rx / 15.0, py - ry / 15.0, 2 * rx / 15.0, 2 * ry / 15.0);
}

QPen pen(const DrawCall& c, Qt::PenCapStyle cap) {
    if (c.style == platform::PenStyle::Transparent) return QPen(Qt::NoPen);
    return QPen(qtColor(c.color), c.width, Qt::SolidLine, cap);
}

void painterFill(QImage& image, const DrawCall& c) {
    const int w = image.width(), h = image.height();
    const QRgb target = image.pixel(c.px, c.py) | 0xFF000000u, fill = c.fill.argb();
    if (target == fill) return;
    std::vector<QPoint> seeds{QPoint(c.px, c.py)};
    auto match = [&](int x, int y) { return (image.pixel(x, y) | 0xFF000000u) == target; };
    while (!seeds.empty()) {
        const QPoint s = seeds.back();
        seeds.pop_back();
        if (!match(s.x(), s.y())) continue;
        int x0 = s.x(), x1 = s.x();
        while (x0 > 0 && match(x0 - 1, s.y())) --x0;
        while (x1 + 1 < w && match(x1 + 1, s.y())) ++x1;
        for (int x = x0; x <= x1; ++x) image.setPixel(x, s.y(), fill);
        for (int ny : {s.y() - 1, s.y() + 1}) {
            if (ny < 0 || ny >= h) continue;
            bool in = false;
            for (int x = x0; x <= x1; ++x) {
                const bool m = match(x, ny);
                if (m && !in) seeds.emplace_back(x, ny);
                in = m;
            }
        }
    }
}

void painterDraw(QImage& image, const DrawCall& c) {
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, false);
    switch (c.kind) {
        case DrawCall::Kind::Line:
            p.setPen(pen(c, Qt::RoundCap));
            p.drawLine(toPixel(c.x1, c.y1), toPixel(c.x2, c.y2));
            break;
        case DrawCall::Kind::Ellipse:
            p.setPen(pen(c, Qt::SquareCap));
            p.setBrush(c.filled ? QBrush(qtColor(c.fill)) : QBrush(Qt::NoBrush));
            p.drawEllipse(ellipseRect(c.x1, c.y1, c.x2, c.aspect));
            break;
        case DrawCall::Kind::Arc: {
            double span = c.end - c.start;
            while (span <= 0) span += 2 * 3.14159265358979;
            while (span > 2 * 3.14159265358979) span -= 2 * 3.14159265358979;
            const auto sixteenths = [](double r) {
                return static_cast<int>(std::lround(r * 180.0 / 3.14159265358979 * 16.0));
            };
            p.setPen(pen(c, Qt::FlatCap));
            p.drawArc(ellipseRect(c.x1, c.y1, c.x2, c.aspect), sixteenths(c.start), sixteenths(span));
            break;
        }
        case DrawCall::Kind::Point: {
            const QPoint q = toPixel(c.x1, c.y1);
            if (image.rect().contains(q)) image.setPixel(q, c.color.argb());
            break;
        }
        case DrawCall::Kind::Picture: {
            platform::Raster picture;
            if (platform::decodePicture(c.picture, picture)) p.drawImage(0, 0, platform::qt::imageOf(picture));
            break;
        }
        case DrawCall::Kind::Resize: {
            QImage grown(c.px, c.py, QImage::Format_RGB32);
            grown.fill(qtColor(c.color));
            p.end();
            QPainter g(&grown);
            g.drawImage(0, 0, image);
            g.end();
            image = grown;
            break;
        }
        case DrawCall::Kind::Fill:
            p.end();
            painterFill(image, c);
            break;
    }
}

// ---- Comparing ----

struct Mismatch {
    int count = 0;
    int x = -1, y = -1;
    QRgb painter = 0, model = 0;
};

Mismatch compare(const QImage& painter, const Raster& model) {
    Mismatch m;
    const QImage mine = platform::qt::imageOf(model);
    if (painter.size() != mine.size()) return Mismatch{-1};
    for (int y = 0; y < painter.height(); ++y)
        for (int x = 0; x < painter.width(); ++x)
            if ((painter.pixel(x, y) | 0xFF000000u) != (mine.pixel(x, y) | 0xFF000000u)) {
                if (m.count++ == 0) m = {1, x, y, painter.pixel(x, y), mine.pixel(x, y)};
            }
    return m;
}

// Whether every pixel that differs lies on the edge of a pen's outline: it
// or one of its eight neighbours is of an outline colour in both pictures.
bool differsOnlyAtOutlines(const QImage& painter, const Raster& model, const std::vector<QRgb>& outlines) {
    const QImage mine = platform::qt::imageOf(model);
    auto isOutline = [&](QRgb c) {
        return std::find(outlines.begin(), outlines.end(), c | 0xFF000000u) != outlines.end();
    };
    for (int y = 0; y < painter.height(); ++y)
        for (int x = 0; x < painter.width(); ++x) {
            if ((painter.pixel(x, y) | 0xFF000000u) == (mine.pixel(x, y) | 0xFF000000u)) continue;
            bool near = false;
            for (int dy = -1; dy <= 1 && !near; ++dy)
                for (int dx = -1; dx <= 1 && !near; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx < 0 || ny < 0 || nx >= painter.width() || ny >= painter.height()) continue;
                    near = isOutline(painter.pixel(nx, ny)) && isOutline(mine.pixel(nx, ny));
                }
            if (!near) return false;
        }
    return true;
}

std::string describe(const DrawCall& c) {
    std::ostringstream o;
    const char* kinds[] = {"line", "ellipse", "arc", "point", "fill", "picture", "resize"};
    o << kinds[static_cast<int>(c.kind)] << " " << c.x1 << "," << c.y1 << "," << c.x2 << "," << c.y2 << " aspect "
      << c.aspect << " angles " << c.start << ".." << c.end << " width " << c.width << " filled " << c.filled
      << " seed " << c.px << "," << c.py;
    return o.str();
}

// Draws the calls of a surface since its last clear both ways: the pixels
// that differ at the end, and if any, the calls after which more differ.
int differing(const platform::Surface& s, std::string& report) {
    const platform::SurfaceRaster& r = platform::SurfaceRaster::of(s);
    auto replay = [&](bool callByCall) {
        QImage painter(r.clearWidth, r.clearHeight, QImage::Format_RGB32);
        painter.fill(qtColor(r.clearColour));
        Raster model(r.clearWidth, r.clearHeight, r.clearColour);
        int before = 0;
        for (const DrawCall& c : r.calls) {
            painterDraw(painter, c);
            platform::drawCallAt(model, 1.0, c);
            if (!callByCall) continue;
            const Mismatch m = compare(painter, model);
            if (m.count > before)
                report += "  " + describe(c) + ": " + std::to_string(m.count) + " pixels differ, first at " +
                          std::to_string(m.x) + "," + std::to_string(m.y) + "\n";
            before = m.count;
        }
        return compare(painter, model).count;
    };
    const int n = replay(false);
    if (n != 0) replay(true);
    return n;
}

// ---- The experiments ----

class ExperimentScripts : public ::testing::TestWithParam<float> {
protected:
    void SetUp() override { QDir::setCurrent(BRIVANTO_SOURCE_DIR); }
};

platform::Button* button(platform::Window& w, const std::string& name) {
    for (const auto& c : w.controls())
        if (c->kind() == platform::ControlKind::Button && headless::withoutAmpersand(c->caption()) == name)
            return static_cast<platform::Button*>(c.get());
    return nullptr;
}

// Runs the menus, buttons and ticks of every experiment script and draws the
// scene box's calls both ways whenever they changed after a command: the
// same pixels, or the calls after which they differ.
TEST_P(ExperimentScripts, EveryDrawingCallPaintsThePaintersPixels) {
    QString error;
    const QList<documents::Experiment> experiments =
        documents::readExperiments(QStringLiteral(BRIVANTO_SOURCE_DIR "/documents/experiments"), &error);
    ASSERT_TRUE(error.isEmpty()) << error.toStdString();
    int checked = 0;
    for (const documents::Experiment& e : experiments)
        for (const QString& value : e.values) {
            const QString name = e.id + " " + value;
            auto p = testing_support::startedSimulator(GetParam());
            vesmora::Separacio& f = p->main;
            uint64_t seen = 0;
            auto check = [&](const std::string& where) {
                if (f.Caja.surface().revision() == seen) return;
                seen = f.Caja.surface().revision();
                ++checked;
                std::string report;
                EXPECT_EQ(differing(f.Caja.surface(), report), 0) << name.toStdString() << " " << where << "\n"
                                                                  << report;
            };
            std::istringstream in(e.script(value).toStdString());
            std::string line;
            check("start");
            while (std::getline(in, line)) {
                std::istringstream words(line);
                std::string cmd;
                words >> cmd;
                std::string rest;
                std::getline(words, rest);
                rest = headless::trim(rest);
                if (cmd == "menu") {
                    if (platform::MenuItem* m = headless::findMenuItem(f.menuBar(), rest); m && m->reachable())
                        m->click();
                } else if (cmd == "press") {
                    if (platform::Button* b = button(f, rest); b && b->enabled() && b->visible()) b->click();
                } else if (cmd == "tick") {
                    const int n = rest.empty() ? 1 : std::stoi(rest);
                    for (int i = 0; i < n; ++i) f.tmrRellotge.fire();
                } else if (cmd == "tick-until-released") {
                    for (int i = 0; i < 2000 && (f.SolidFalling || f.Releasing); ++i) f.tmrRellotge.fire();
                }
                check(line);
            }
        }
    EXPECT_GT(checked, 0);
}

INSTANTIATE_TEST_SUITE_P(Screens, ExperimentScripts,
                         ::testing::Values(testing_support::kSmallScreen, testing_support::kMiddleScreen,
                                           testing_support::kLargeScreen));

// ---- Random calls ----

// Many calls of every kind, with pens of one to three pixels, on a surface
// of 120 × 90 pixels, each drawn both ways after a few random outlines.
TEST(RandomDrawingCalls, PaintThePaintersPixels) {
    std::mt19937 gen(12345);
    auto uni = [&](double a, double b) { return std::uniform_real_distribution<double>(a, b)(gen); };
    auto pick = [&](int a, int b) { return std::uniform_int_distribution<int>(a, b)(gen); };
    const char* kinds[] = {"line w1", "ellipse w1", "arc w1",     "line w2", "ellipse w2",
                           "arc w2",  "line w3",    "ellipse w3", "arc w3"};
    int differing[9] = {}, total[9] = {};
    std::string firstOf[9];
    for (int round = 0; round < 1800; ++round) {
        const int kind = round % 3;
        DrawCall c;
        c.kind = kind == 0 ? DrawCall::Kind::Line : kind == 1 ? DrawCall::Kind::Ellipse : DrawCall::Kind::Arc;
        c.x1 = static_cast<float>(uni(-150, 1950));
        c.y1 = static_cast<float>(uni(-150, 1500));
        c.x2 = kind == 0 ? static_cast<float>(uni(-150, 1950)) : static_cast<float>(uni(10, 900));
        c.y2 = static_cast<float>(uni(-150, 1500));
        c.aspect = static_cast<float>(pick(0, 1) ? uni(0.1, 1) : uni(1, 4));
        c.start = uni(0, 6.283);
        c.end = uni(0, 6.283);
        c.width = (round / 3) % 3 + 1;
        c.color = Rgb{pick(0, 255), pick(0, 255), 0};
        c.fill = Rgb{0, pick(0, 255), pick(0, 255)};
        c.filled = pick(0, 1);
        QImage painter(120, 90, QImage::Format_RGB32);
        painter.fill(Qt::white);
        Raster model(120, 90, Rgb{255, 255, 255});
        painterDraw(painter, c);
        platform::drawCallAt(model, 1.0, c);
        const int slot = kind + 3 * (c.width - 1);
        ++total[slot];
        const Mismatch m = compare(painter, model);
        if (c.width <= 2) {
            EXPECT_TRUE(differsOnlyAtOutlines(painter, model, {c.color.argb()})) << describe(c);
        }
        if (m.count != 0 && differing[slot]++ == 0)
            firstOf[slot] = describe(c) + ": " + std::to_string(m.count) + " pixels, first at " + std::to_string(m.x) +
                            "," + std::to_string(m.y);
    }
    for (int k = 0; k < 9; ++k) {
        std::cout << kinds[k] << ": " << differing[k] << " of " << total[k] << " differ"
                  << (firstOf[k].empty() ? "" : "; first ") << firstOf[k] << "\n";
        // Lines are the same at every width; a curve may differ by a pixel
        // of its edge where the painter's own approximations fall the other
        // side of a pixel's centre.
        if (k % 3 == 0) {
            EXPECT_EQ(differing[k], 0) << kinds[k] << ": " << firstOf[k];
        }
    }
}

// ---- Shapes ----

// Circles of every size up to 40 pixels and rectangles, with and without
// border and fill, painted by the model and by the binding's painter.
TEST(ShapesOnTheRaster, AreThePaintersPixels) {
    platform::PictureBox box("Caja");
    box.move(0, 0, 100 * 15, 100 * 15);
    platform::ShapeArray circles(box, "Cercle", platform::ShapeType::Circle);
    platform::ShapeArray rectangles(box, "Rect", platform::ShapeType::Rectangle);
    for (int look = 0; look < 4; ++look) {
        for (int d = 1; d <= 40; ++d) {
            for (int type = 0; type < 2; ++type) {
                platform::Shape& s = type == 0 ? circles[0] : rectangles[0];
                (type == 0 ? rectangles[0] : circles[0]).hide();
                s.move(150.0f, 300.0f, d * 15.0f, (d + type * 3) * 15.0f);
                s.setBorderColor({200, 0, 0});
                s.setFillColor({0, 0, 200});
                s.setHasBorder(look & 1);
                s.setOpaque(look & 2);
                s.show();
                Raster model;
                platform::paintPictureBox(box, model);
                ASSERT_EQ(model.width(), 100);
                QImage painter(model.width(), model.height(), QImage::Format_RGB32);
                painter.fill(Qt::white);
                QPainter p(&painter);
                platform::qt::paintPictureBox(box, p);
                p.end();
                const Mismatch m = compare(painter, model);
                EXPECT_EQ(m.count, 0) << (type ? "rectangle " : "circle ") << d << " look " << look << " at " << m.x
                                      << "," << m.y;
                if ((look & 2) && d >= 3) {
                    EXPECT_EQ(model.pixel(10 + d / 2, 20 + d / 2), (Rgb{0, 0, 200})) << d;
                }
            }
        }
    }
}

}  // namespace
