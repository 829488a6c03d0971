// SPDX-License-Identifier: GPL-3.0-or-later
// `make documents` as a process: the shipped documents are what the sources
// and the experiments' runs make today, and a part the office suite cannot
// make stops the build without shipping anything.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <map>
#include <vector>

#include "tools/generators/ExperimentSource.h"

namespace {

struct Result {
    int status = -1;
    QString errors;
};

Result makeDocuments(const QString& output, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start("bash", {BRIVANTO_SOURCE_DIR "/tools/generators/make_documents.sh", BRIVANTO_BUILD_DIR, output});
    EXPECT_TRUE(p.waitForFinished(280000));
    return {p.exitCode(), QString::fromUtf8(p.readAllStandardError())};
}

QString pdfText(const QString& pdf) {
    QProcess p;
    p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << pdf.toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QByteArray bytes(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return f.readAll();
}

TEST(DocumentsBuild, TheShippedDocumentsAreWhatTheSourcesAndTheRunsMake) {
    QTemporaryDir out;
    const Result r = makeDocuments(out.path());
    ASSERT_EQ(r.status, 0) << r.errors.toStdString();
    const QString shipped = BRIVANTO_SOURCE_DIR "/Arxius_models/";
    for (const char* pdf : {"T_Separa.pdf", "P_Separa.pdf", "G_Separa.pdf"}) {
        SCOPED_TRACE(pdf);
        EXPECT_EQ(pdfText(out.filePath(pdf)), pdfText(shipped + pdf)) << "run make documents";
    }
    for (const char* report : {"InformFitxa.doc", "InformExemSepara.doc"})
        EXPECT_EQ(bytes(out.filePath(report)), bytes(shipped + report)) << report;
    EXPECT_GT(QFile(out.filePath("T_Separa.pps")).size(), 100000);
}

TEST(DocumentsBuild, WithoutTheOfficeSuiteTheBuildSaysSoAndShipsNothing) {
    QTemporaryDir out;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("SOFFICE", "/nonexistent/soffice");
    const Result r = makeDocuments(out.path(), env);
    EXPECT_NE(r.status, 0);
    EXPECT_TRUE(r.errors.contains("office suite")) << r.errors.toStdString();
    EXPECT_TRUE(QDir(out.path()).isEmpty());
}

// Every screenshot of the window is printed at most 180 pixels an inch, so that
// a 1024-pixel window is at least 14.5 cm wide and its labels can be read.
TEST(DocumentsBuild, ScreenshotsArePrintedLargeEnoughToReadTheirLabels) {
    for (const char* pdf : {"T_Separa.pdf", "P_Separa.pdf", "G_Separa.pdf"}) {
        SCOPED_TRACE(pdf);
        QProcess p;
        p.start("pdfimages", {"-list", BRIVANTO_SOURCE_DIR "/Arxius_models/" + QString(pdf)});
        ASSERT_TRUE(p.waitForFinished(60000));
        int windows = 0;
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n').mid(2)) {
            const QStringList f = line.simplified().split(' ');
            if (f.size() < 14 || f[3] != "1024") continue;  // page num type width height ... x-ppi y-ppi
            ++windows;
            EXPECT_LE(f[12].toInt(), 180) << line.toStdString();
        }
        EXPECT_GT(windows, 0);
    }
}

// How far down a page of a PDF its content reaches, as a share of the page's
// height: the page rendered in grey at a low resolution, its lowest row with
// a dark pixel.
QList<double> pageFills(const QString& pdf) {
    QTemporaryDir dir;
    QProcess p;
    p.start("pdftoppm", {"-r", "30", "-gray", pdf, dir.filePath("page")});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << pdf.toStdString();
    QList<double> fills;
    for (const QString& name : QDir(dir.path()).entryList({"page*.pgm"}, QDir::Files, QDir::Name)) {
        const QByteArray data = bytes(dir.filePath(name));
        // P5 WIDTH HEIGHT 255, then one byte a pixel.
        const QList<QByteArray> header = data.left(40).simplified().split(' ');
        const int width = header.value(1).toInt(), height = header.value(2).toInt();
        const qsizetype start = data.size() - qsizetype(width) * height;
        int lowest = 0;
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x)
                if (static_cast<unsigned char>(data[start + qsizetype(y) * width + x]) < 160) lowest = y;
        fills << double(lowest) / height;
    }
    return fills;
}

// The pages of a PDF in grey at `dpi` dots an inch, one byte a pixel.
struct GreyPage {
    int width = 0, height = 0;
    QByteArray pixels;
    int at(int x, int y) const { return static_cast<unsigned char>(pixels[qsizetype(y) * width + x]); }
};

std::vector<GreyPage> greyPages(const QString& pdf, int dpi) {
    QTemporaryDir dir;
    QProcess p;
    p.start("pdftoppm", {"-r", QString::number(dpi), "-gray", pdf, dir.filePath("page")});
    EXPECT_TRUE(p.waitForFinished(60000));
    std::vector<GreyPage> pages;
    for (const QString& name : QDir(dir.path()).entryList({"page*.pgm"}, QDir::Files, QDir::Name)) {
        const QByteArray data = bytes(dir.filePath(name));
        const QList<QByteArray> header = data.left(40).simplified().split(' ');  // P5 WIDTH HEIGHT 255
        GreyPage page{header.value(1).toInt(), header.value(2).toInt(), {}};
        page.pixels = data.right(qsizetype(page.width) * page.height);
        pages.push_back(page);
    }
    return pages;
}

// The text of one page of a PDF, its lines joined by spaces.
QString pageText(const QString& pdf, int page) {
    QProcess p;
    const QString n = QString::number(page);
    p.start("pdftotext", {"-enc", "UTF-8", "-f", n, "-l", n, pdf, "-"});
    EXPECT_TRUE(p.waitForFinished(60000));
    return QString::fromUtf8(p.readAllStandardOutput()).normalized(QString::NormalizationForm_KC).simplified();
}

QString sourceText(const QString& name) { return QString::fromUtf8(bytes(BRIVANTO_SOURCE_DIR "/documents/" + name)); }

// The headings that start a page of their own: those the sources break the page
// before, and each experiment of the proposals.
QStringList headingsStartingAPage() {
    QStringList headings{"Experiència "};
    static const QRegularExpression broken("<h2 style=\"page-break-before: always\">([^<]+)</h2>");
    for (const char* source : {"T_Separa.html", "P_Separa.html", "G_Separa.html"})
        for (auto it = broken.globalMatch(sourceText(source)); it.hasNext();) headings << it.next().captured(1);
    return headings;
}

// The shipped PDFs and, converted by the office suite, the two report templates.
std::vector<QString> printedDocuments(const QTemporaryDir& out) {
    QTemporaryDir profile;
    QProcess p;
    p.start("soffice",
            {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless", "--norestore",
             "--convert-to", "pdf", "--outdir", out.path(), BRIVANTO_SOURCE_DIR "/Arxius_models/InformExemSepara.doc",
             BRIVANTO_SOURCE_DIR "/Arxius_models/InformFitxa.doc"});
    EXPECT_TRUE(p.waitForFinished(180000));
    std::vector<QString> pdfs;
    for (const char* pdf : {"T_Separa.pdf", "P_Separa.pdf", "G_Separa.pdf"})
        pdfs.push_back(BRIVANTO_SOURCE_DIR "/Arxius_models/" + QString(pdf));
    for (const char* pdf : {"InformExemSepara.pdf", "InformFitxa.pdf"}) pdfs.push_back(out.filePath(pdf));
    return pdfs;
}

// No page is left mostly empty: every page is filled at least six tenths of the
// way down, but the last and the last of a section that the next page starts
// afresh (a picture or a table that does not fit any more starts the next page,
// and what was left behind must not be a line or two).
TEST(DocumentsBuild, NoPageIsLessThanSixTenthsFullButTheLastOfASection) {
    QTemporaryDir out;
    const QStringList headings = headingsStartingAPage();
    for (const QString& pdf : printedDocuments(out)) {
        SCOPED_TRACE(pdf.toStdString());
        const QList<double> fills = pageFills(pdf);
        ASSERT_GT(fills.size(), 1);
        for (int page = 0; page + 1 < fills.size(); ++page) {
            const QString next = pageText(pdf, page + 2);
            const bool lastOfSection =
                std::any_of(headings.begin(), headings.end(), [&](const QString& h) { return next.startsWith(h); });
            if (!lastOfSection) {
                EXPECT_GE(fills[page], 0.6) << "page " << page + 1 << " is filled only to " << fills[page];
            }
        }
    }
}

// The captions of the pictures, as the sources write them: the paragraph after
// a picture in the HTML sources, and the experiments' pictures' captions.
QStringList pictureCaptions() {
    QStringList captions;
    static const QRegularExpression after("<img [^>]+></p>\\s*<p class=\"peu\">([^<]+)");
    for (const char* source : {"T_Separa.html", "P_Separa.html", "G_Separa.html"})
        for (auto it = after.globalMatch(sourceText(source)); it.hasNext();) captions << it.next().captured(1);
    QString error;
    for (const documents::Experiment& e :
         documents::readExperiments(BRIVANTO_SOURCE_DIR "/documents/experiments", &error))
        for (const documents::Picture& picture : e.pictures) captions << picture.caption;
    return captions;
}

// Each caption is printed on the page of its picture: a page holds no more
// captions than pictures.
TEST(DocumentsBuild, EveryCaptionIsOnThePageOfItsPicture) {
    QStringList starts;  // the first words of each caption, as a page's text holds them
    for (const QString& caption : pictureCaptions()) starts << caption.simplified().left(40);
    starts.removeDuplicates();  // a picture the theory and the proposals both print
    ASSERT_GT(starts.size(), 15);
    for (const char* name : {"T_Separa.pdf", "P_Separa.pdf", "G_Separa.pdf"}) {
        SCOPED_TRACE(name);
        const QString pdf = BRIVANTO_SOURCE_DIR "/Arxius_models/" + QString(name);
        QProcess p;
        p.start("pdfimages", {"-list", pdf});
        ASSERT_TRUE(p.waitForFinished(60000));
        std::map<int, int> pictures;  // page: pictures on it
        for (const QString& line : QString::fromUtf8(p.readAllStandardOutput()).split('\n').mid(2))
            if (const QStringList f = line.simplified().split(' '); f.size() > 3) ++pictures[f[0].toInt()];
        const int pages = pageFills(pdf).size();
        int captions = 0;
        for (int page = 1; page <= pages; ++page) {
            const QString text = pageText(pdf, page);
            const int here = static_cast<int>(
                std::count_if(starts.begin(), starts.end(), [&](const QString& s) { return text.contains(s); }));
            captions += here;
            EXPECT_LE(here, pictures[page]) << "page " << page << " has a caption without its picture";
        }
        EXPECT_GT(captions, 0);
    }
}

}  // namespace

namespace {

// A table's last border, as a row of the page: the last row of a line across
// most of the page's width, with no border going down from its left end.
std::vector<int> tableBottoms(const GreyPage& page) {
    const auto inked = [&](int x, int y) { return page.at(x, y) < 200; };
    const auto isLine = [&](int y) {
        int ink = 0;
        for (int x = 0; x < page.width; ++x) ink += inked(x, y);
        return ink >= page.width * 6 / 10;
    };
    std::vector<int> bottoms;
    for (int y = 0; y + 4 < page.height; ++y) {
        if (!isLine(y) || isLine(y + 1)) continue;
        int left = 0;
        while (!inked(left, y)) ++left;
        if (!inked(left, y + 2) && !inked(left + 1, y + 2)) bottoms.push_back(y);
    }
    return bottoms;
}

// Under a table's last border there is white paper before what follows: a picture
// set right under a table (the layout ignores the margin of the paragraph after a
// table) would read as part of it.
TEST(DocumentsBuild, WhatFollowsATableStandsApartFromItsBorder) {
    for (const char* name : {"P_Separa.pdf", "G_Separa.pdf", "T_Separa.pdf"}) {
        SCOPED_TRACE(name);
        const std::vector<GreyPage> pages = greyPages(BRIVANTO_SOURCE_DIR "/Arxius_models/" + QString(name), 50);
        ASSERT_GT(pages.size(), 1u);
        int tables = 0;
        for (size_t n = 0; n < pages.size(); ++n) {
            const GreyPage& page = pages[n];
            for (int y : tableBottoms(page)) {
                ++tables;
                for (int below = y + 1; below <= y + 3; ++below) {  // 1.5 mm at 50 dots an inch
                    int grey = 0;
                    for (int x = 0; x < page.width; ++x) grey += page.at(x, below) < 235;
                    EXPECT_LT(grey, page.width / 20)
                        << "page " << n + 1 << ": something right under a table at row " << y;
                }
            }
        }
        EXPECT_GT(tables, 0);
    }
}

// The form keeps an experiment's heading, question, prediction and table on one
// page, so that the pupil fills the table beside the prediction it tests: the
// page with the heading holds, after it, the table's last row.
TEST(DocumentsBuild, TheFormKeepsEachPredictionWithTheTableItIsTestedOn) {
    QTemporaryDir out;
    const std::vector<QString> printed = printedDocuments(out);
    const QString form = printed.back();
    ASSERT_TRUE(form.endsWith("InformFitxa.pdf"));
    const int pages = pageFills(form).size();
    QString error;
    const QList<documents::Experiment> all =
        documents::readExperiments(BRIVANTO_SOURCE_DIR "/documents/experiments", &error);
    ASSERT_FALSE(all.isEmpty()) << error.toStdString();
    for (const documents::Experiment& e : all) {
        if (e.columns.isEmpty()) continue;
        SCOPED_TRACE(e.number);
        const QString heading = QString("Experiència %1.").arg(e.number);
        bool found = false;
        for (int page = 1; page <= pages && !found; ++page) {
            const QString text = pageText(form, page);
            const qsizetype at = text.indexOf(heading);
            if (at < 0) continue;
            found = true;
            const QString next = QString("Experiència %1.").arg(e.number + 1);
            const QString own = text.mid(at, text.indexOf(next, at) < 0 ? -1 : text.indexOf(next, at) - at);
            EXPECT_TRUE(own.simplified().contains(e.tableRows().last().simplified()))
                << "the table of experiment " << e.number << " does not begin on the page of its heading";
        }
        EXPECT_TRUE(found);
    }
}

}  // namespace
