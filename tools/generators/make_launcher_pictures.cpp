// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the launcher's pictures: the water surface behind the title window
// and the two information panels at the sizes of the three screen classes.
// Usage: make-launcher-pictures [output folder]   (default: Arxius_models)
#include <QDir>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QStringList>
#include <cmath>
#include <cstdio>

#include "platform/toolkit/Twips.h"

namespace {

int pixels(double twips) { return static_cast<int>(std::lround(twips / platform::kTwipsPerPixel)); }

// ---------------------------------------------------------------- water

struct Ripple {
    double x, y, wavelength, amplitude, decay;
};

// Height of the rippled surface: a few long swells plus rings spreading from
// where drops fell.
double surfaceHeight(double x, double y) {
    static const Ripple rings[] = {
        {300, 250, 38, 1.0, 700},
        {820, 560, 46, 0.9, 650},
        {560, 120, 30, 0.6, 420},
        {150, 700, 52, 0.8, 600},
    };
    double h = 0.35 * std::sin(x / 61.0 + y / 97.0) + 0.25 * std::sin(x / 23.0 - y / 41.0 + 1.3) +
               0.18 * std::sin(-x / 37.0 + y / 17.0 + 0.4) + 0.12 * std::sin(x / 11.0 + y / 13.0);
    for (const Ripple& r : rings) {
        const double d = std::hypot(x - r.x, y - r.y);
        h += r.amplitude * std::exp(-d / r.decay) * std::sin(2 * M_PI * d / r.wavelength);
    }
    return h;
}

QImage waterSurface(int width, int height) {
    QImage img(width, height, QImage::Format_RGB32);
    // Light from the upper left, slightly above the surface.
    const double lx = -0.45, ly = -0.55, lz = 0.70;
    for (int y = 0; y < height; ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(img.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double dx = surfaceHeight(x + 0.5, y) - surfaceHeight(x - 0.5, y);
            const double dy = surfaceHeight(x, y + 0.5) - surfaceHeight(x, y - 0.5);
            const double nx = -dx * 2.2, ny = -dy * 2.2, nz = 1.0;
            const double n = std::sqrt(nx * nx + ny * ny + nz * nz);
            const double light = (nx * lx + ny * ly + nz * lz) / n;  // about 0.4 .. 1
            const double shade = std::clamp((light - 0.55) * 2.2, -1.0, 1.0);
            const double gleam = std::pow(std::max(0.0, shade), 6.0);
            // Light turquoise, darker in the troughs, almost white where it gleams.
            double r = 150 + 40 * shade, g = 222 + 18 * shade, b = 222 + 16 * shade;
            r += (255 - r) * gleam;
            g += (255 - g) * gleam;
            b += (255 - b) * gleam;
            line[x] = qRgb(std::clamp(int(r), 0, 255), std::clamp(int(g), 0, 255), std::clamp(int(b), 0, 255));
        }
    }
    return img;
}

// ---------------------------------------------------------------- panels

struct Panel {
    QString title;
    QStringList paragraphs;
    bool bullets;
    QString footer;
    double widthTwips, heightTwips;  // at scale 1
};

const Panel kAbout{
    QString::fromUtf8("Sobre aquest treball"),
    {QString::fromUtf8("Mètodes de separació de mescles"),
     QString::fromUtf8("Aquest model mostra, amb la teoria cineticomolecular, què els passa a les partícules "
                       "quan es prepara una mescla d'un sòlid i aigua, i quan després se separa."),
     QString::fromUtf8("Es pot triar un de sis sòlids de solubilitat diferent i la temperatura de l'aigua. "
                       "El bloc de sòlid cau al fons del vas i les partícules que la solubilitat permet "
                       "passen, una a una, a la dissolució."),
     QString::fromUtf8("La mescla es pot separar per filtració, per evaporació o per cristal·lització; en cada "
                       "procés es veu què fan les partícules."),
     QString::fromUtf8("Les eines permeten agitar, aturar la imatge, marcar partícules, canviar-ne el nombre i "
                       "la mida, cronometrar i prendre notes."),
     QString::fromUtf8("Les partícules es dibuixen com a esferes iguals que es mouen en línia recta i xoquen entre "
                       "elles i amb les parets. És un model, no una imatge real de la matèria.")},
    false,
    QString::fromUtf8("Col·lecció Brivanto"),
    6015,
    9015};

const Panel kRecommendations{
    QString::fromUtf8("Recomanacions d'ús"),
    {QString::fromUtf8("Repasseu abans amb l'alumnat les idees de la teoria cineticomolecular."),
     QString::fromUtf8("Comenceu per una dissolució de sal comuna i deixeu temps per observar-la."),
     QString::fromUtf8("Demaneu una predicció abans de cada separació: què faran les partícules?"),
     QString::fromUtf8("Compareu en la filtració un sòlid soluble amb un d'insoluble."),
     QString::fromUtf8("Atureu la imatge i marqueu alguna partícula per seguir-ne el camí."),
     QString::fromUtf8("Mesureu amb el cronòmetre la dissolució a temperatures diferents."),
     QString::fromUtf8("Recolliu les observacions a les notes o a l'informe."),
     QString::fromUtf8("Recordeu que el model exagera la mida de les partícules i n'alenteix el moviment.")},
    true,
    QString::fromUtf8("Col·lecció Brivanto"),
    4455,
    9200};

QFont font(const char* family, double pixelSize, bool bold = false, bool italic = false) {
    QFont f(family);
    f.setPixelSize(std::max(1, int(std::lround(pixelSize))));
    f.setBold(bold);
    f.setItalic(italic);
    return f;
}

// Draws a panel laid out for scale 1 and scaled by `s`. The lower right
// corner stays free for the panel's "Tancar" button.
QImage drawPanel(const Panel& panel, double s) {
    const int w = pixels(panel.widthTwips * s), h = pixels(panel.heightTwips * s);
    QImage img(w, h, QImage::Format_RGB32);
    img.fill(QColor(253, 250, 236));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const double base = panel.widthTwips / platform::kTwipsPerPixel;  // layout width at scale 1
    const double k = w / base;

    const QColor blue(0, 0, 160), ink(30, 30, 60);
    p.setPen(QPen(blue, 3 * k));
    p.drawRect(QRectF(1.5 * k, 1.5 * k, w - 3 * k, h - 3 * k));
    p.fillRect(QRectF(3 * k, 3 * k, w - 6 * k, 46 * k), QColor(200, 235, 240));

    const double margin = 16 * k;
    p.setPen(blue);
    p.setFont(font("Liberation Serif", 23 * k, true, true));
    p.drawText(QRectF(margin, 3 * k, w - 2 * margin, 46 * k), Qt::AlignVCenter | Qt::AlignLeft, panel.title);

    double y = 62 * k;
    const double bodySize = (panel.bullets ? 13.5 : 14.0) * k;
    for (int i = 0; i < panel.paragraphs.size(); ++i) {
        const bool lead = !panel.bullets && i == 0;
        p.setFont(lead ? font("Liberation Sans", 16 * k, true) : font("Liberation Sans", bodySize));
        p.setPen(lead ? blue : ink);
        const double indent = panel.bullets ? 16 * k : 0;
        const QRectF box(margin + indent, y, w - 2 * margin - indent, h);
        const QRectF used = p.boundingRect(box, Qt::TextWordWrap, panel.paragraphs[i]);
        if (panel.bullets) {
            p.setBrush(QColor(0, 120, 170));
            p.setPen(Qt::NoPen);
            p.drawEllipse(QPointF(margin + 5 * k, y + bodySize * 0.62), 3.2 * k, 3.2 * k);
            p.setPen(ink);
        }
        p.drawText(box, Qt::TextWordWrap, panel.paragraphs[i]);
        y += used.height() + (panel.bullets ? 9 : 11) * k;
    }

    p.setFont(font("Liberation Serif", 13 * k, false, true));
    p.setPen(blue);
    p.drawText(QRectF(margin, h - 36 * k, w, 20 * k), Qt::AlignLeft | Qt::AlignVCenter, panel.footer);
    return img;
}

bool save(const QImage& img, const QString& folder, const QString& name, int quality) {
    const QString path = QDir(folder).filePath(name);
    const bool ok = img.save(path, nullptr, quality);
    std::printf("%s %dx%d %s\n", qPrintable(path), img.width(), img.height(), ok ? "written" : "FAILED");
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString("Arxius_models");
    QDir().mkpath(folder);

    bool ok = save(waterSurface(1134, 850), folder, "FonsAigua.jpg", 82);
    const struct {
        double scale;
        const char* suffix;
    } sizes[] = {{1.0, ""}, {0.78125, "800"}, {1.125, "1152"}};
    for (const auto& size : sizes) {
        ok &= save(drawPanel(kAbout, size.scale), folder, QString("SobreAquestTreball%1.jpg").arg(size.suffix), 88);
        ok &= save(drawPanel(kRecommendations, size.scale), folder, QString("Recomana%1.jpg").arg(size.suffix), 88);
    }
    return ok ? 0 : 1;
}
