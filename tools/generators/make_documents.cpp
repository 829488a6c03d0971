// SPDX-License-Identifier: GPL-3.0-or-later
// Writes the three PDF documents of the simulator's window menu (the
// theoretical introduction, the work proposals and the teaching guide) from
// their HTML sources and the experiments of documents/experiments/, with the
// pictures and the results of the experiments' runs, and draws the solubility
// curves from published data.
// Usage:
//   make-documents scripts SOURCES RUNS
//       writes RUNS/ID/K/script.txt for the K-th run of each experiment ID and
//       lists the folders, one a line
//   make-documents SOURCES PICTURES RUNS OUTPUT
//       SOURCES   folder with T_Separa.html, P_Separa.html, G_Separa.html and experiments/
//       PICTURES  folder of the pictures the documents show; the solubility curves and the slide
//                 show's crops of the window pictures are drawn there
//       RUNS      the runs' folders, each with the final.json its script wrote, the
//                 seeds.json of the same script played over many seeds and, in
//                 example/, the final.json of the example report's seed
//       OUTPUT    folder for the PDF files and the two report templates (Arxius_models)
#include <QAbstractTextDocumentLayout>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QImage>
#include <QJsonDocument>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPainterPath>
#include <QPdfWriter>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QUrl>
#include <climits>
#include <cstdio>
#include <memory>

#include "documents/Solubility.h"
#include "tools/generators/ExperimentSource.h"
#include "tools/generators/MarkedPicture.h"
#include "tools/generators/SeedRanges.h"
#include "tools/generators/SlidePictures.h"

namespace {

using documents::Experiment;

bool fail(const QString& why) {
    std::fprintf(stderr, "make-documents: %s\n", qPrintable(why));
    return false;
}

QString readText(const QString& path) {
    QFile f(path);
    if (!f.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(f.readAll());
}

// The seed of the run whose results the example report prints (make_documents.sh
// plays every script with it too): not the one the experiments open ready with.
constexpr int kExampleSeed = 11;

QString runFolder(const QString& runs, const Experiment& e, int k) {
    return QDir(runs).filePath(e.id + "/" + QString::number(k));
}

// How the curves are drawn: for the printed page, or large for a slide seen
// from the back of the room (bigger letters and symbols, the legend in the
// program's names of the solids, the picture as wide as its frame on the slide).
struct PlotLook {
    int width, height, letters, line, marker;
    bool shortLabels;
    const char* axisTitle;
};
constexpr PlotLook kPagePlot{2000, 1300, 40, 6, 13, false, "Solubilitat (g de solut per 100 g d'aigua)"};
constexpr PlotLook kSlidePlot{2000, 1500, 68, 10, 22, true, "Solubilitat (g/100 g d'aigua)"};

// The solubility curves of the three soluble solids, told apart by line style
// and marker as well as by colour, so that they read in black and white.
bool drawPlot(const QString& path, const PlotLook& look) {
    // The right margin holds half of the last temperature's number, centred under the plot's edge.
    const int W = look.width, H = look.height, left = 30 + 4 * look.letters, right = 20 + look.letters, top = 60,
              bottom = 30 + 3 * look.letters;
    const double maxS = 250;
    QImage image(W, H, QImage::Format_RGB32);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plot(left, top, W - left - right, H - top - bottom);
    auto X = [&](double t) { return plot.left() + t / 100 * plot.width(); };
    auto Y = [&](double s) { return plot.bottom() - s / maxS * plot.height(); };

    QFont font("DejaVu Sans");
    font.setPixelSize(look.letters);
    p.setFont(font);
    p.setPen(QPen(QColor(200, 200, 200), 2));
    for (int t = 0; t <= 100; t += 10) p.drawLine(QPointF(X(t), plot.top()), QPointF(X(t), plot.bottom()));
    for (int s = 0; s <= maxS; s += 25) p.drawLine(QPointF(plot.left(), Y(s)), QPointF(plot.right(), Y(s)));
    p.setPen(QPen(Qt::black, 3));
    p.drawRect(plot);
    for (int t = 0; t <= 100; t += 10)
        p.drawText(QRectF(X(t) - 3 * look.letters / 2, plot.bottom() + 10, 3 * look.letters, look.letters * 5 / 4),
                   Qt::AlignCenter, QString::number(t));
    for (int s = 0; s <= maxS; s += 50)
        p.drawText(QRectF(0, Y(s) - look.letters, left - 20, 2 * look.letters), Qt::AlignRight | Qt::AlignVCenter,
                   QString::number(s));
    p.drawText(QRectF(plot.left(), H - 2 * look.letters, plot.width(), 3 * look.letters / 2), Qt::AlignCenter,
               QString::fromUtf8("Temperatura (°C)"));
    p.save();
    p.translate(10 + 3 * look.letters / 4, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, -3 * look.letters / 4, plot.height(), 3 * look.letters / 2), Qt::AlignCenter,
               QString::fromUtf8(look.axisTitle));
    p.restore();

    int row = 0;
    for (const solubility::Curve& c : solubility::kCurves) {
        if (!c.plotted) continue;
        QPen pen(Qt::black, look.line, c.style, Qt::RoundCap, Qt::RoundJoin);
        QPainterPath path;
        for (int i = 0; i < c.points; ++i) {
            const QPointF pt(X(c.data[i].t), Y(c.data[i].s));
            if (i == 0)
                path.moveTo(pt);
            else
                path.lineTo(pt);
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
        auto marker = [&](QPointF at) {
            const double m = look.marker;
            p.setPen(QPen(Qt::black, look.line * 2 / 3));
            p.setBrush(c.marker == solubility::Marker::Square ? QBrush(Qt::white) : QBrush(Qt::black));
            if (c.marker == solubility::Marker::Circle)
                p.drawEllipse(at, m, m);
            else if (c.marker == solubility::Marker::Square)
                p.drawRect(QRectF(at.x() - m, at.y() - m, 2 * m, 2 * m));
            else
                p.drawPolygon(QPolygonF(
                    {at + QPointF(0, -1.3 * m), at + QPointF(1.2 * m, 0.9 * m), at + QPointF(-1.2 * m, 0.9 * m)}));
        };
        for (int i = 0; i < c.points; ++i) marker(QPointF(X(c.data[i].t), Y(c.data[i].s)));
        // The legend, in the empty upper left corner of the plot.
        const double y = plot.top() + 1.5 * look.letters + row++ * 1.75 * look.letters;
        const double span = 3.25 * look.letters;
        p.setPen(pen);
        p.drawLine(QPointF(plot.left() + 40, y), QPointF(plot.left() + 40 + span, y));
        marker(QPointF(plot.left() + 40 + span / 2, y));
        p.setPen(Qt::black);
        QString label = QString::fromUtf8(c.label);
        if (look.shortLabels) label = QString::fromUtf8(c.simulatorName);  // the names the slides' pupils read
        p.drawText(QRectF(plot.left() + 60 + span, y - look.letters, 25 * look.letters, 2 * look.letters),
                   Qt::AlignLeft | Qt::AlignVCenter, label);
    }
    p.end();
    return image.save(path, "PNG");
}

// The slide show's window pictures, each cropped to the part its slide is about.
bool writeSlidePictures(const QString& pictures) {
    for (const documents::SlidePicture& s : documents::kSlidePictures) {
        const QImage window(QDir(pictures).filePath(s.picture));
        if (window.isNull() || !window.rect().contains(s.crop))
            return fail(QString("no picture %1 to crop").arg(s.picture));
        const QString name = documents::slidePictureName(s.picture);
        if (!documents::slidePicture(window, s).save(QDir(pictures).filePath(name), "PNG"))
            return fail("cannot write " + name);
    }
    return true;
}

// The picture of the followed particles, printed as the enlarged part of the
// liquid where they are, so that the marked ones read on paper.
bool enlargeMarkedPicture(const QString& pictures) {
    const QString path = QDir(pictures).filePath("marcar.png");
    const QImage window(path);
    const QRect liquid(85, 320, 300, 240);
    if (window.isNull() || !window.rect().contains(liquid)) return fail("no picture marcar.png to enlarge");
    return documents::enlargedMarked(window, liquid, 3).save(path, "PNG") || fail("cannot write " + path);
}

// The table of measured solubilities the theory prints, from the same data as the curves.
QString solubilityTable() {
    QString html =
        "<table border=\"1\" cellspacing=\"0\" cellpadding=\"3\" width=\"100%\"><tr><th width=\"16%\" "
        "rowspan=\"2\">Sòlid del simulador</th><th width=\"36%\" rowspan=\"2\">Substància</th>"
        "<th colspan=\"6\">Temperatura (°C)</th></tr><tr>";
    // The unit once, above the temperatures: a number column is too narrow for "100 °C".
    for (int t : {0, 20, 40, 60, 80, 100}) html += QString("<th>%1</th>").arg(t);
    html += "</tr>";
    for (const solubility::Curve& c : solubility::kCurves) {
        html += QString("<tr><td>%1</td><td>%2</td>")
                    .arg(QString::fromUtf8(c.simulatorName), QString::fromUtf8(c.substance));
        if (c.points == 0)
            html += QString("<td colspan=\"6\">%1</td>").arg(QString::fromUtf8(c.note));
        else
            for (int t : {0, 20, 40, 60, 80, 100}) html += "<td align=\"right\">" + solubility::valueAt(c, t) + "</td>";
        html += "</tr>";
    }
    return html +
           "</table><p class=\"peu\">(*) En grams de CuSO<sub>4</sub> anhidre, sense l'aigua de cristal·lització, com "
           "ho donen les taules.</p>";
}

QString pictureHtml(const documents::Picture& p, int width) {
    return QString(
               "<p align=\"center\" style=\"margin-top: 10px\"><img src=\"%1\" width=\"%2\"></p><p "
               "class=\"peu\">%3</p>")
        .arg(p.file)
        .arg(width)
        .arg(documents::html(p.caption));
}

// The first step of every proposal: its experiment opened ready from the list, so
// that the block, the bars and the chronometer are those of the answer key.
QString openingStep(const Experiment& e) {
    const bool asks = e.title.endsWith('?') || e.title.endsWith('!');  // no full stop after its mark
    return QString("Tria **Experiments > Obrir preparat > %1. %2**%3").arg(e.number).arg(e.title, asks ? "" : ".");
}

// The experiments as the pupil reads them: question, prediction, steps, pictures and the table to fill.
QString proposalsHtml(const QList<Experiment>& all) {
    QString html;
    for (const Experiment& e : all) {  // each on a page of its own, its heading at the page's top
        html += QString("<h2 style=\"page-break-before: always; margin-top: 0\">Experiència %1. %2</h2>")
                    .arg(e.number)
                    .arg(documents::html(e.title));
        html += "<p class=\"q\"><b>Pregunta.</b> " + documents::html(e.question) + "</p>";
        html += "<p class=\"q\"><b>Predicció.</b> " + documents::html(e.prediction) + "</p>";
        html += "<p><b>Què has de fer</b></p><ol>";
        html += "<li>" + documents::html(openingStep(e)) + "</li>";
        for (const documents::Step& s : e.steps) html += "<li>" + documents::html(s.text) + "</li>";
        html += "</ol>";
        if (!e.columns.isEmpty()) {
            html += "<p><b>Anota-ho a la taula</b></p>";
            // The table's own bottom margin parts it from the picture under it: the layout
            // sets a paragraph that follows a table right under the table's border.
            html +=
                "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\" style=\"margin-bottom: "
                "12px\"><tr>";
            for (const QString& c : e.columns) html += "<th>" + documents::html(c) + "</th>";
            html += "</tr>";
            for (const QString& v : e.tableRows()) {
                html += "<tr><td height=\"24\">" + documents::html(v) + "</td>";
                for (int i = 1; i < e.columns.size(); ++i) html += "<td></td>";
                html += "</tr>";
            }
            html += "</table>";
        }
        for (const documents::Picture& p : e.pictures) html += pictureHtml(p, 550);
        html += "<p class=\"q\"><b>Conclusió.</b> " + documents::html(e.conclusion) + "</p>";
    }
    return html;
}

// The answer key of the guide: what each experiment teaches, what the runs gave, and the answers.
bool answersHtml(const QList<Experiment>& all, const QString& runs, QString& html) {
    int seeds = 0;
    for (const Experiment& e : all) {
        html += QString("<h3>Experiència %1. %2</h3>").arg(e.number).arg(documents::html(e.title));
        html += "<p><b>Objectiu.</b> " + documents::html(e.aim) + "</p>";
        if (e.hasResults()) {
            html += "<table border=\"1\" cellspacing=\"0\" cellpadding=\"4\" width=\"100%\"><tr>";
            for (int i = 0; i < e.columns.size(); ++i)
                if (i == 0 || !e.row[i].isEmpty()) html += "<th>" + documents::html(e.columns[i]) + "</th>";
            html += "</tr>";
            for (int k = 0; k < e.values.size(); ++k) {
                const QString path = runFolder(runs, e, k) + "/final.json";
                const QJsonObject final = QJsonDocument::fromJson(readText(path).toUtf8()).object();
                if (final.isEmpty()) return fail("no results in " + path);
                const QString seedsPath = runFolder(runs, e, k) + "/seeds.json";
                const QJsonObject ranges = QJsonDocument::fromJson(readText(seedsPath).toUtf8()).object();
                if (documents::seedRuns(ranges) < 20) return fail("fewer than 20 seeds in " + seedsPath);
                seeds = documents::seedRuns(ranges);
                html += "<tr>";
                for (int i = 0; i < e.columns.size(); ++i)
                    if (i == 0 || !e.row[i].isEmpty())
                        html += "<td>" + documents::html(documents::rangeCell(e.row[i], e.values[k], ranges, final)) +
                                "</td>";
                html += "</tr>";
            }
            html += "</table>";
        }
        html += "<p><b>Resposta.</b> " + documents::html(e.answer) + "</p>";
        if (!e.teacherNote.isEmpty())
            html += "<p><b>Per al professorat.</b> " + documents::html(e.teacherNote) + "</p>";
    }
    html = QString(
               "<p>Cada taula dona el que marca la finestra <b>Mesures &gt; Lectura i gràfica</b> al final de "
               "l'experiència, obtingut amb el simulador sense finestra en %1 execucions amb llavors de l'atzar "
               "diferents (de la 1 a la %1): el mínim–el màxim i, entre parèntesis, la mediana; un sol nombre vol "
               "dir que totes les execucions han donat el mateix. Els marges diuen com varien els resultats amb "
               "l'atzar del model. A classe no varien tant: cada experiència preparada (<b>Experiments &gt; Obrir "
               "preparat</b>) obre sempre la mateixa execució, la de la llavor 3, perquè la demostració a la "
               "pissarra coincideixi amb el que fa cada grup. Els grups que fan els passos igual obtenen els "
               "mateixos nombres, i només es diferencien pel moment en què fan cada pas i llegeixen les mesures. "
               "L'exemple d'informe dona els resultats d'una altra llavor, la %2.</p>")
               .arg(seeds)
               .arg(kExampleSeed) +
           html;
    return true;
}

// Text for RTF: ASCII as it is, the rest as Unicode escapes; **x** in bold; the
// space before a percent or degree sign unbreakable, so a number keeps its unit.
QString rtf(const QString& text) {
    QString out;
    bool bold = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar ch = text[i];
        if (ch == '*' && i + 1 < text.size() && text[i + 1] == '*') {
            out += (bold = !bold) ? "{\\b " : "}";
            ++i;
        } else if (ch == ' ' && i + 1 < text.size() && (text[i + 1] == '%' || text[i + 1] == QChar(0xB0))) {
            out += "\\~";
        } else if (ch == '\\' || ch == '{' || ch == '}') {
            out += '\\' + QString(ch);
        } else if (ch.unicode() < 0x80) {
            out += ch;
        } else {
            out += QString("\\u%1?").arg(static_cast<int16_t>(ch.unicode()));
        }
    }
    return out;
}

// An A4 page with 2 cm margins: 9638 twips between them.
// An A4 document with 2 cm margins, its text `halfPoints` / 2 points high.
QString rtfStart(int halfPoints = 22) {
    return QString(
               "{\\rtf1\\ansi\\ansicpg1252\\deff0\\uc1{\\fonttbl{\\f0\\fswiss Arial;}}"
               "{\\colortbl;\\red0\\green0\\blue0;\\red221\\green232\\blue255;}\n"
               "\\paperw11906\\paperh16838\\margl1134\\margr1134\\margt1134\\margb1134\n"
               "\\viewkind1\\pard\\f0\\fs%1\n")
        .arg(halfPoints);
}

QString rtfHeading(const QString& text) { return "\\pard\\keepn\\sb240\\sa100{\\b\\fs26 " + rtf(text) + "}\\par\n"; }
QString rtfParagraph(const QString& text) { return "\\pard\\sa80 " + rtf(text) + "\\par\n"; }

// A table row of cells of the given widths (twips), `height` twips high at least;
// `keepNext` keeps it on the page of the row after it, so a table is not split.
QString rtfRow(const QStringList& cells, const QList<int>& widths, int height, bool header, bool keepNext = false) {
    QString row = QString("\\trowd\\trgaph80\\trrh%1").arg(height);
    if (header) row += "\\trhdr";
    row += "\\trkeep";
    int right = 0;
    for (int w : widths) {
        right += w;
        row += QString(
            "\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10");
        if (header) row += "\\clcbpat2";
        row += QString("\\cellx%1").arg(right);
    }
    row += keepNext ? "\n\\pard\\intbl\\keepn " : "\n\\pard\\intbl ";
    for (const QString& c : cells) row += (header ? "{\\b " + rtf(c) + "}" : rtf(c)) + "\\cell ";
    return row + "\\row\n";
}

// A box to write in, `height` twips high, with its label above. With `keepNext`
// it is the first row of the table that follows it, parted from it by a row with
// no borders: the word processor keeps a table's rows on one page, but not a table
// with the paragraph after it.
QString rtfBox(const QString& label, int height, bool keepNext = false) {
    QString box = "\\pard\\keepn\\sb80\\sa40 " + rtf(label) + "\\par\n" + rtfRow({""}, {9638}, height, false, keepNext);
    if (keepNext) return box + "\\trowd\\trgaph80\\trrh200\\trkeep\\cellx9638\n\\pard\\intbl\\keepn \\cell \\row\n";
    return box + "\\pard\\sa80\\par\n";
}

QList<int> columnWidths(int columns) {
    QList<int> widths;
    const int first = 2200, rest = (9638 - first) / std::max(1, columns - 1);
    for (int i = 0; i < columns; ++i) widths << (i == 0 ? first : rest);
    return widths;
}

// The form the pupil fills: for each experiment, a box for the prediction, the
// table to fill and a box for the conclusion. An experiment's heading, question,
// prediction and table share a page, so that the table is filled beside the
// prediction it tests; the conclusion may begin the next page. Its first line is
// left for the title the program writes into each new copy.
QString blankForm(const QList<Experiment>& all) {
    QString doc = rtfStart();
    doc += "\\pard\\qc\\sa120{\\b\\fs32 \\par}\n";
    doc += "\\pard\\qc\\sa200{\\b\\fs26 " + rtf("Fitxa per emplenar de les «Propostes de treball»") + "}\\par\n";
    doc += rtfRow({"Nom i cognoms:", "Grup:", "Data:"}, {5200, 2000, 2438}, 600, false);
    doc += rtfParagraph(
        "Aquesta fitxa és un document nou, a la carpeta «Mètodes de separació» dels teus documents: omple-la i desa-la "
        "tal com està. Els sòlids es diuen com al programa: el sulfat cúpric és el sulfat de coure, i el nitrat "
        "potàssic, el nitrat de potassi.");
    for (const Experiment& e : all) {
        doc += rtfHeading(QString("Experiència %1. %2").arg(e.number).arg(e.title));
        doc += "\\pard\\keepn\\sa80 " + rtf("**Pregunta.** " + e.question) + "\\par\n";  // kept with its box
        // Where the table has a column for the prediction, it is written there only.
        if (!e.columns.contains("Predicció"))
            doc += rtfBox("Predicció (abans de començar):", 1000, !e.columns.isEmpty());
        if (!e.columns.isEmpty()) {
            const QList<int> widths = columnWidths(e.columns.size());
            doc += rtfRow(e.columns, widths, 400, true, true);
            const QStringList rows = e.tableRows();
            for (int k = 0; k < rows.size(); ++k) {
                QStringList cells{rows[k]};
                for (int i = 1; i < e.columns.size(); ++i) cells << "";
                doc += rtfRow(cells, widths, 560, false, k + 1 < rows.size());
            }
        } else {
            doc += rtfBox("Observacions (dibuixa el camí de la partícula):", 3200);
        }
        doc += rtfBox("Conclusió. " + e.conclusion, 1600);
    }
    return doc + "}\n";
}

// The example report: each experiment with the results the runs gave and the answers.
bool exampleReport(const QList<Experiment>& all, const QString& runs, QString& doc) {
    // In 10-point text, so that the closing conclusions end the last page of results instead of
    // standing alone on a page of their own.
    doc = rtfStart(20);
    doc += "\\pard\\sa120{\\b\\fs32 " + rtf("Mètodes de separació de mescles") + "}\\par\n";
    doc += rtfParagraph(
        "Exemple d'informe de les experiències de les «Propostes de treball». Aquest document és una còpia nova de "
        "l'exemple, a la carpeta «Mètodes de separació» dels teus documents: el pots canviar i desar tal com està. Els "
        "sòlids es diuen com al programa: el sulfat cúpric és el sulfat de coure, i el nitrat potàssic, el nitrat de "
        "potassi.");
    doc += rtfParagraph(QString("Els nombres de les taules són d'una execució del simulador amb una altra llavor de "
                                "l'atzar (la %1) que la de les experiències preparades: mostren com s'omple "
                                "l'informe, però els que obtingui cada grup seran uns altres, perquè varien d'una "
                                "execució a l'altra i segons quan es llegeixen les mesures.")
                            .arg(kExampleSeed));
    doc += rtfHeading("Objectiu");
    doc += rtfParagraph(
        "Observar amb el model de partícules com es dissol un sòlid en aigua i com es separen els components d'una "
        "mescla per sedimentació, filtració, evaporació i cristal·lització.");
    for (const Experiment& e : all) {
        doc += rtfHeading(QString("Experiència %1. %2").arg(e.number).arg(e.title));
        // The question goes with its results, and the heading with the question.
        doc += "\\pard\\keepn\\sa80 " + rtf("**Pregunta.** " + e.question) + "\\par\n";
        if (e.hasResults()) {
            QStringList columns;
            QList<int> keep;
            for (int i = 0; i < e.columns.size(); ++i)
                if (i == 0 || !e.row[i].isEmpty()) columns << e.columns[i], keep << i;
            const QList<int> widths = columnWidths(columns.size());
            doc +=
                "\\pard\\keepn\\sa40 " + rtf("**Resultats.**") + "\\par\n" + rtfRow(columns, widths, 300, true, true);
            for (int k = 0; k < e.values.size(); ++k) {
                const QString path = runFolder(runs, e, k) + "/example/final.json";
                const QJsonObject final = QJsonDocument::fromJson(readText(path).toUtf8()).object();
                if (final.isEmpty()) return fail("no results in " + path);
                QStringList cells;
                for (int i : keep) cells << documents::cell(e.row[i], e.values[k], final);
                doc += rtfRow(cells, widths, 300, false, k + 1 < e.values.size());
            }
        }
        doc += "\\pard\\sb80\\sa80 " + rtf("**Conclusió.** " + e.answer) + "\\par\n";
    }
    doc += rtfHeading("Conclusions");
    for (const char* line : {"La filtració, com la sedimentació i la decantació, separa un sòlid que no s'ha dissolt "
                             "d'un líquid; no separa el que està dissolt.",
                             "L'evaporació recupera el sòlid dissolt, però es perd el dissolvent.",
                             "La cristal·lització dona el sòlid dissolt en forma de cristalls, quan l'aigua que queda "
                             "ja no el pot mantenir dissolt."})
        doc += "\\pard\\li360\\sa60 - " + rtf(QString::fromUtf8(line)) + "\\par\n";
    doc += "}\n";
    return true;
}

bool writeFile(const QString& path, const QString& text) {
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly) || f.write(text.toLatin1()) != text.size()) return fail("cannot write " + path);
    std::printf("%s written\n", qPrintable(path));
    return true;
}

// Where the layout would split a table row, or leave a table's heading row or a
// heading alone at the foot of a page, the table (with the heading, and the one
// paragraph, that introduce it) or the heading starts the next page instead; a
// picture whose caption would begin the next page starts it with its caption.
// One place is mended at a time, the topmost, so that a break set lower down is
// never made needless by one set above it; `moved` tells whether one was.
// False when a row crosses a page even so (a table taller than a page).
bool keepTogether(QTextDocument& doc, bool& moved) {
    moved = false;
    const double page = doc.pageSize().height();
    auto pageOf = [&](double y) { return static_cast<int>(y / page); };
    // Where a block's lines are: the layout moves a line that would cross a page
    // to the next one without growing the block's bounding rectangle.
    auto rectOf = [&](const QTextBlock& b) {
        QRectF rect = doc.documentLayout()->blockBoundingRect(b);
        const QTextLayout* layout = b.layout();
        if (layout && layout->lineCount() > 0) {
            const QTextLine last = layout->lineAt(layout->lineCount() - 1);
            rect.setBottom(std::max(rect.bottom(), layout->position().y() + last.y() + last.height()));
        }
        return rect;
    };
    auto inRoot = [&](const QTextBlock& b) { return doc.frameAt(b.position()) == doc.rootFrame(); };
    auto isHeading = [&](const QTextBlock& b) {
        return b.isValid() && inRoot(b) && b.blockFormat().headingLevel() > 0;
    };
    // A paragraph that is only a picture; the paragraph after it is its caption.
    auto isPicture = [&](const QTextBlock& b) {
        return b.isValid() && inRoot(b) && b.text() == QString(QChar::ObjectReplacementCharacter);
    };
    auto startsPage = [](const QTextBlock& b) {
        return (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) != 0;
    };

    // The topmost place to mend: a block to start a page, or else a table.
    int best = INT_MAX;
    QTextBlock blockToMove;
    QTextTable* tableToMove = nullptr;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
        auto* table = qobject_cast<QTextTable*>(frame);
        if (!table) continue;
        int headerLast = -1;  // the page the heading row ends on
        for (int r = 0; r < table->rows(); ++r) {
            int first = INT_MAX, last = -1;
            for (int c = 0; c < table->columns(); ++c) {
                const QTextTableCell cell = table->cellAt(r, c);
                for (QTextBlock b = cell.firstCursorPosition().block();
                     b.isValid() && b.position() <= cell.lastPosition(); b = b.next()) {
                    const QRectF rect = rectOf(b);
                    first = std::min(first, pageOf(rect.top() + 1));
                    last = std::max(last, pageOf(rect.bottom() - 1));
                }
            }
            if (r == 0) headerLast = last;
            if (last <= first && !(r == 1 && first > headerLast)) continue;
            // A row across a page, or the heading row alone at the foot of one.
            QTextBlock above = doc.findBlock(table->firstPosition() - 1);
            if (!isHeading(above) && above.isValid() && inRoot(above) && isHeading(above.previous()))
                above = above.previous();
            if (isHeading(above)) {
                if (startsPage(above)) return false;  // already at the top of a page
                if (above.position() < best) best = above.position(), blockToMove = above, tableToMove = nullptr;
            } else {
                if (table->format().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) return false;
                if (table->firstPosition() < best) best = table->firstPosition(), tableToMove = table, blockToMove = {};
            }
            break;
        }
    }
    for (QTextBlock b = doc.begin(); b.isValid() && b.position() < best; b = b.next()) {
        if (isPicture(b) && !startsPage(b) && b.next().isValid() && inRoot(b.next()) &&
            pageOf(rectOf(b).top() + 1) != pageOf(rectOf(b.next()).bottom() - 1)) {
            best = b.position(), blockToMove = b, tableToMove = nullptr;  // its caption went on without it
            break;
        }
        if (!isHeading(b) || !b.next().isValid() || startsPage(b)) continue;
        // What the heading must share its page with: the block after it, and the
        // first row of a table that the one paragraph after it introduces.
        QTextBlock with = b.next();
        if (inRoot(with) && with.next().isValid() && !inRoot(with.next()) && !isHeading(with)) with = with.next();
        if (pageOf(rectOf(b).top() + 1) != pageOf(rectOf(with).bottom() - 1)) {
            best = b.position(), blockToMove = b, tableToMove = nullptr;
            break;
        }
    }
    if (tableToMove) {
        QTextTableFormat format = tableToMove->format();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        tableToMove->setFormat(format);
        moved = true;
    } else if (blockToMove.isValid()) {
        QTextCursor cursor(blockToMove);
        QTextBlockFormat format = blockToMove.blockFormat();
        format.setPageBreakPolicy(QTextFormat::PageBreak_AlwaysBefore);
        cursor.setBlockFormat(format);
        moved = true;
    }
    return true;
}

// Prints a paginated document page by page, as QTextDocument::print does, but
// each page draws only the lines that begin on it: a line that ends a page,
// touching the next one, is not written a second time, unseen, into the next
// page's text (which the reader would find twice when copying or searching).
void printPages(QTextDocument& doc, QPdfWriter& writer) {
    QPainter painter(&writer);
    const double scale = writer.resolution() / 96.0;  // the layout is at 96 dots an inch
    painter.scale(scale, scale);
    const QSizeF page = doc.pageSize();
    for (int i = 0; i < doc.pageCount(); ++i) {
        if (i > 0) writer.newPage();
        painter.save();
        painter.translate(0, -i * page.height());
        const QRectF view(0, i * page.height(), page.width(), page.height());
        painter.setClipRect(view);
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = view.adjusted(0, 2, 0, 0);
        context.palette.setColor(QPalette::Text, Qt::black);
        doc.documentLayout()->draw(&painter, context);
        painter.restore();
    }
}

bool writePdf(const QString& html, const QString& pictures, const QString& output, const char* name,
              const char* title) {
    const QString path = QDir(output).filePath(QString(name) + ".pdf");
    QFile::remove(path);
    {
        QPdfWriter writer(path);
        writer.setTitle(QString::fromUtf8(title));
        writer.setCreator("make-documents");
        writer.setPageSize(QPageSize(QPageSize::A4));
        writer.setPageMargins(QMarginsF(18, 11, 18, 11), QPageLayout::Millimeter);
        writer.setResolution(300);
        QTextDocument doc;
        doc.setDefaultFont(QFont("DejaVu Sans", 10));
        // The pictures are handed to the document by their file names, as the sources name them.
        for (const QFileInfo& picture : QDir(pictures).entryInfoList({"*.png", "*.jpg"}, QDir::Files))
            doc.addResource(QTextDocument::ImageResource, QUrl(picture.fileName()), QImage(picture.filePath()));
        doc.setHtml(html);
        // The page as QTextDocument::print lays it out: the printable area at 96 dots an inch.
        const QSizeF inches = writer.pageLayout().paintRect(QPageLayout::Inch).size();
        doc.setPageSize(QSizeF(inches.width() * 96, inches.height() * 96));
        // The changed formats are laid out afresh in a copy, which is what is printed; a fresh
        // layout can fall otherwise than the one it was checked on, so the copy is checked again
        // until it is laid out as it was checked.
        std::unique_ptr<QTextDocument> laidOut(doc.clone());
        for (int round = 0;; ++round) {
            laidOut->setPageSize(doc.pageSize());
            bool moved = false;
            if (round == 80 || !keepTogether(*laidOut, moved))
                return fail(QString("a table row of %1 crosses a page").arg(name));
            if (!moved) break;
            laidOut.reset(laidOut->clone());
        }
        printPages(*laidOut, writer);
    }  // the file is complete once the writer is gone
    const bool ok = QFileInfo(path).size() > 0;
    std::printf("%s %lld bytes %s\n", qPrintable(path), static_cast<long long>(QFileInfo(path).size()),
                ok ? "written" : "FAILED");
    return ok;
}

bool writeScripts(const QString& sources, const QString& runs) {
    QString error;
    const QList<Experiment> all = documents::readExperiments(QDir(sources).filePath("experiments"), &error);
    if (all.isEmpty()) return fail(error.isEmpty() ? "no experiments" : error);
    for (const Experiment& e : all)
        for (int k = 0; k < e.values.size(); ++k) {
            const QString folder = runFolder(runs, e, k);
            QDir().mkpath(folder);
            QFile f(folder + "/script.txt");
            if (!f.open(QIODevice::WriteOnly)) return fail("cannot write " + f.fileName());
            f.write(e.script(e.values[k]).toUtf8());
            std::printf("%s\n", qPrintable(folder));
        }
    return true;
}

bool writeDocuments(const QString& sources, const QString& pictures, const QString& runs, const QString& output) {
    QString error;
    const QList<Experiment> all = documents::readExperiments(QDir(sources).filePath("experiments"), &error);
    if (all.isEmpty()) return fail(error.isEmpty() ? "no experiments" : error);
    QDir().mkpath(pictures);
    QDir().mkpath(output);
    if (!drawPlot(QDir(pictures).filePath("solubilitat.png"), kPagePlot) ||
        !drawPlot(QDir(pictures).filePath("solubilitat_diapositiva.png"), kSlidePlot))
        return fail("cannot draw the solubility curves");
    if (!writeSlidePictures(pictures) || !enlargeMarkedPicture(pictures)) return false;
    QString answers;
    if (!answersHtml(all, runs, answers)) return false;
    const QString theory = readText(QDir(sources).filePath("T_Separa.html")),
                  proposals = readText(QDir(sources).filePath("P_Separa.html")),
                  guide = readText(QDir(sources).filePath("G_Separa.html"));
    if (!theory.contains("<!-- solubility table -->") || !proposals.contains("<!-- experiments -->") ||
        !guide.contains("<!-- answers -->"))
        return fail("a source is missing or lacks its place for the generated part");
    bool ok = writePdf(QString(theory).replace("<!-- solubility table -->", solubilityTable()), pictures, output,
                       "T_Separa", "Introducció teòrica");
    ok &= writePdf(QString(proposals).replace("<!-- experiments -->", proposalsHtml(all)), pictures, output, "P_Separa",
                   "Propostes de treball");
    ok &= writePdf(QString(guide).replace("<!-- answers -->", answers), pictures, output, "G_Separa", "Guia didàctica");
    QString example;
    ok &= exampleReport(all, runs, example) && writeFile(QDir(output).filePath("InformExemSepara.doc"), example);
    ok &= writeFile(QDir(output).filePath("InformFitxa.doc"), blankForm(all));
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args;
    for (int i = 1; i < argc; ++i) args << QString::fromLocal8Bit(argv[i]);
    if (args.size() == 3 && args[0] == "scripts") return writeScripts(args[1], args[2]) ? 0 : 1;
    if (args.size() == 4) return writeDocuments(args[0], args[1], args[2], args[3]) ? 0 : 1;
    std::fprintf(stderr,
                 "usage: make-documents scripts SOURCES RUNS\n       make-documents SOURCES PICTURES RUNS OUTPUT\n");
    return 1;
}
