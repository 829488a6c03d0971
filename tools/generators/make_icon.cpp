// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program's icon: a beaker of water with the particles of a solid,
// some still in a block on the floor and some dissolved in the liquid. Writes
// the icon theme's folders under the given folder: scalable/apps/brivanto.svg
// and NxN/apps/brivanto.png for each size a desktop asks for. The SVG and the
// PNGs come from one list of shapes, so they show the same picture.
#include <QColor>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QTextStream>
#include <cstdio>
#include <vector>

namespace {

constexpr int kCanvas = 256;
const int kSizes[] = {16, 22, 24, 32, 48, 64, 128, 192, 256, 512};

// One step of an outline on the 256 x 256 canvas.
struct Step {
    char verb;  // 'M' move to (x, y), 'L' line to (x, y), 'Q' quadratic curve to (x, y) with the control point (cx,
                // cy), 'Z' close
    double x = 0, y = 0, cx = 0, cy = 0;
};

struct Shape {
    std::vector<Step> outline;  // empty for a circle
    double cx = 0, cy = 0, r = 0;
    QColor fill;    // invalid: no fill
    QColor stroke;  // invalid: no outline
    double strokeWidth = 0;
};

Shape path(std::vector<Step> steps, QColor fill, QColor stroke = {}, double width = 0) {
    Shape s;
    s.outline = std::move(steps);
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = width;
    return s;
}

Shape circle(double cx, double cy, double r, QColor fill, QColor stroke) {
    Shape s;
    s.cx = cx;
    s.cy = cy;
    s.r = r;
    s.fill = fill;
    s.stroke = stroke;
    s.strokeWidth = 3;
    return s;
}

std::vector<Shape> icon() {
    const QColor glass(232, 246, 255), outline(29, 78, 137), water(95, 180, 232), surface(160, 214, 245);
    const QColor solid(238, 122, 40), solidEdge(150, 62, 12), mark(255, 255, 255);
    std::vector<Shape> shapes;
    // The glass of the beaker, behind everything.
    shapes.push_back(path({{'M', 60, 44},
                           {'L', 60, 210},
                           {'Q', 82, 232, 60, 232},
                           {'L', 174, 232},
                           {'Q', 196, 210, 196, 232},
                           {'L', 196, 44},
                           {'Z'}},
                          glass));
    // The water, up to two fifths from the top, with a lighter surface.
    shapes.push_back(path({{'M', 66, 112},
                           {'L', 190, 112},
                           {'L', 190, 208},
                           {'Q', 172, 226, 190, 226},
                           {'L', 84, 226},
                           {'Q', 66, 208, 66, 226},
                           {'Z'}},
                          water));
    shapes.push_back(path({{'M', 66, 112}, {'L', 190, 112}, {'L', 190, 121}, {'L', 66, 121}, {'Z'}}, surface));
    // The graduation marks.
    for (double y : {144.0, 170.0, 196.0}) shapes.push_back(path({{'M', 74, y}, {'L', 94, y}}, {}, mark, 5));
    // The particles in solution.
    const double dissolved[][2] = {{124, 142}, {166, 136}, {148, 168}, {108, 172}, {176, 194}};
    for (const auto& p : dissolved) shapes.push_back(circle(p[0], p[1], 10, solid, solidEdge));
    // What is left of the block on the floor: three particles with two on top.
    const double block[][2] = {{106, 211}, {128, 211}, {150, 211}, {117, 191}, {139, 191}};
    for (const auto& p : block) shapes.push_back(circle(p[0], p[1], 11, solid, solidEdge));
    // The beaker's wall with its lip and spout, in front of the water.
    shapes.push_back(path({{'M', 46, 36},
                           {'Q', 60, 50, 60, 36},
                           {'L', 60, 210},
                           {'Q', 82, 232, 60, 232},
                           {'L', 174, 232},
                           {'Q', 196, 210, 196, 232},
                           {'L', 196, 44},
                           {'L', 206, 36}},
                          {}, outline, 10));
    return shapes;
}

QString svgColour(const QColor& c) { return c.isValid() ? c.name() : QStringLiteral("none"); }

QString svg(const std::vector<Shape>& shapes) {
    QString s;
    QTextStream out(&s);
    out << "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        << "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" << kCanvas << "\" height=\"" << kCanvas
        << "\" viewBox=\"0 0 " << kCanvas << ' ' << kCanvas << "\">\n"
        << "  <title>Brivanto</title>\n";
    for (const Shape& shape : shapes) {
        const QString paint =
            QString("fill=\"%1\" stroke=\"%2\" stroke-width=\"%3\" stroke-linecap=\"round\" stroke-linejoin=\"round\"")
                .arg(svgColour(shape.fill), svgColour(shape.stroke))
                .arg(shape.strokeWidth);
        if (shape.outline.empty()) {
            out << "  <circle cx=\"" << shape.cx << "\" cy=\"" << shape.cy << "\" r=\"" << shape.r << "\" " << paint
                << "/>\n";
            continue;
        }
        out << "  <path d=\"";
        for (const Step& st : shape.outline) {
            if (st.verb == 'Z')
                out << "Z";
            else if (st.verb == 'Q')
                out << "Q " << st.cx << ' ' << st.cy << ' ' << st.x << ' ' << st.y << ' ';
            else
                out << st.verb << ' ' << st.x << ' ' << st.y << ' ';
        }
        out << "\" " << paint << "/>\n";
    }
    out << "</svg>\n";
    return s;
}

QImage png(const std::vector<Shape>& shapes, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(double(size) / kCanvas, double(size) / kCanvas);
    for (const Shape& shape : shapes) {
        p.setBrush(shape.fill.isValid() ? QBrush(shape.fill) : Qt::NoBrush);
        if (shape.stroke.isValid())
            p.setPen(QPen(shape.stroke, shape.strokeWidth, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        else
            p.setPen(Qt::NoPen);
        if (shape.outline.empty()) {
            p.drawEllipse(QPointF(shape.cx, shape.cy), shape.r, shape.r);
            continue;
        }
        QPainterPath pp;
        for (const Step& st : shape.outline) {
            if (st.verb == 'M')
                pp.moveTo(st.x, st.y);
            else if (st.verb == 'L')
                pp.lineTo(st.x, st.y);
            else if (st.verb == 'Q')
                pp.quadTo(st.cx, st.cy, st.x, st.y);
            else
                pp.closeSubpath();
        }
        p.drawPath(pp);
    }
    p.end();
    return image;
}

bool write(const QString& path, const QByteArray& data) {
    QDir().mkpath(QFileInfo(path).path());
    QFile f(path);
    return f.open(QIODevice::WriteOnly | QIODevice::Truncate) && f.write(data) == data.size();
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: make-icon FOLDER\n");
        return 1;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));
    const std::vector<Shape> shapes = icon();
    if (!write(out.filePath("scalable/apps/brivanto.svg"), svg(shapes).toUtf8())) return 2;
    for (int size : kSizes) {
        const QString path = out.filePath(QString("%1x%1/apps/brivanto.png").arg(size));
        QDir().mkpath(QFileInfo(path).path());
        if (!png(shapes, size).save(path, "PNG")) return 2;
    }
    return 0;
}
