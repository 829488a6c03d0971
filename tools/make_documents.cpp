// Writes the three PDF documents of the simulator's window menu (the
// theoretical introduction, the work proposals and the teaching guide) from
// their HTML sources, with the pictures the headless runner made, and draws
// the plot of the soluble share against temperature with the simulator's own
// functions.
// Usage: make-documents SOURCES PICTURES OUTPUT
//   SOURCES   folder with T_Separa.html, P_Separa.html and G_Separa.html
//   PICTURES  folder of the pictures the sources show; solubilitat.png is drawn there
//   OUTPUT    folder for the PDF files (Arxius_models)
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextDocument>
#include <QUrl>
#include <algorithm>
#include <cstdio>

#include "simulator/window/Mixture.h"

namespace {

// The share of the block that passes into solution at `t` degrees, as the
// simulator computes it once the temperature scroll bar has been moved.
double share(int kind, int t, int16_t solidCount) {
    float f = (kind == 3 || kind == 6) ? vesmora::TemperatureFraction(kind, static_cast<int16_t>(t))
                                       : vesmora::MenuFraction(kind, solidCount);
    return std::min(1.0f, f);
}

bool drawPlot(const QString& path) {
    const int W = 1800, H = 1100, left = 170, right = 560, top = 60, bottom = 150;
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(left, top, W - left - right, H - top - bottom);
    auto X = [&](double t) { return plot.left() + (t - 20) / 50 * plot.width(); };
    auto Y = [&](double s) { return plot.bottom() - s * plot.height(); };

    QFont font("DejaVu Sans");
    font.setPixelSize(34);
    p.setFont(font);
    p.setPen(QPen(QColor(210, 210, 210), 2));
    for (int t = 20; t <= 70; t += 10) p.drawLine(QPointF(X(t), plot.top()), QPointF(X(t), plot.bottom()));
    for (int i = 0; i <= 4; ++i) p.drawLine(QPointF(plot.left(), Y(i / 4.0)), QPointF(plot.right(), Y(i / 4.0)));
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(plot);
    for (int t = 20; t <= 70; t += 10)
        p.drawText(QRectF(X(t) - 60, plot.bottom() + 10, 120, 50), Qt::AlignCenter, QString::number(t));
    for (int i = 0; i <= 4; ++i)
        p.drawText(QRectF(0, Y(i / 4.0) - 25, left - 20, 50), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(i * 25) + " %");
    p.drawText(QRectF(plot.left(), H - 75, plot.width(), 60), Qt::AlignCenter, QString::fromUtf8("Temperatura (°C)"));

    struct Curve {
        int kind;
        const char* name;
        QColor colour;
        Qt::PenStyle style;
        double lift;  // drawn a little apart where two lines coincide
    };
    const Curve curves[] = {
        {1, "Sal comuna", QColor(0, 110, 220), Qt::SolidLine, 0},
        {3, "Sulfat cúpric", QColor(0, 160, 160), Qt::SolidLine, 0},
        {6, "Nitrat potàssic", QColor(200, 40, 40), Qt::SolidLine, 0},
        {4, "Pols de guix (bloc de 64)", QColor(150, 90, 20), Qt::SolidLine, 0},
        {2, "Pols de marbre", QColor(90, 90, 90), Qt::SolidLine, 0.006},
        {5, "Sorra", QColor(200, 160, 0), Qt::DashLine, -0.006},
    };
    int row = 0;
    for (const Curve& c : curves) {
        QPainterPath path;
        for (int t = 20; t <= 70; ++t) {
            const QPointF pt(X(t), Y(share(c.kind, t, 64) + c.lift));
            if (t == 20) path.moveTo(pt);
            else path.lineTo(pt);
        }
        p.setPen(QPen(c.colour, 7, c.style, Qt::RoundCap, Qt::RoundJoin));
        p.drawPath(path);
        const double y = top + 40 + row++ * 70;
        p.drawLine(QPointF(W - right + 40, y), QPointF(W - right + 120, y));
        p.setPen(Qt::black);
        p.drawText(QRectF(W - right + 135, y - 30, right - 140, 60), Qt::AlignLeft | Qt::AlignVCenter, QString::fromUtf8(c.name));
    }
    p.end();
    return image.save(path, "PNG");
}

bool writePdf(const QString& sources, const QString& pictures, const QString& output, const char* name, const char* title) {
    QFile in(QDir(sources).filePath(QString(name) + ".html"));
    if (!in.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "make-documents: cannot read %s\n", qPrintable(in.fileName()));
        return false;
    }
    const QString path = QDir(output).filePath(QString(name) + ".pdf");
    {
        QPdfWriter writer(path);
        writer.setTitle(QString::fromUtf8(title));
        writer.setCreator("make-documents");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 16, 18, 16), QPageLayout::Millimeter);
        writer.setResolution(300);
        QTextDocument doc;
        doc.setDefaultFont(QFont("DejaVu Sans", 10));
        // The pictures are handed to the document by their file names, as the sources name them.
        for (const QFileInfo& picture : QDir(pictures).entryInfoList({"*.png", "*.jpg"}, QDir::Files))
            doc.addResource(QTextDocument::ImageResource, QUrl(picture.fileName()), QImage(picture.filePath()));
        doc.setHtml(QString::fromUtf8(in.readAll()));
        doc.print(&writer);
    }  // the file is complete once the writer is gone
    const bool ok = QFileInfo(path).size() > 0;
    std::printf("%s %lld bytes %s\n", qPrintable(path), static_cast<long long>(QFileInfo(path).size()), ok ? "written" : "FAILED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    if (argc != 4) {
        std::fprintf(stderr, "usage: make-documents SOURCES PICTURES OUTPUT\n");
        return 1;
    }
    const QString sources = QString::fromLocal8Bit(argv[1]), pictures = QString::fromLocal8Bit(argv[2]),
                  output = QString::fromLocal8Bit(argv[3]);
    QDir().mkpath(pictures);
    QDir().mkpath(output);
    bool ok = drawPlot(QDir(pictures).filePath("solubilitat.png"));
    ok &= writePdf(sources, pictures, output, "T_Separa", "Introducció teòrica");
    ok &= writePdf(sources, pictures, output, "P_Separa", "Propostes de treball");
    ok &= writePdf(sources, pictures, output, "G_Separa", "Guia didàctica");
    return ok ? 0 : 1;
}
