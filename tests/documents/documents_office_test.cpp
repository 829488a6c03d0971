// SPDX-License-Identifier: GPL-3.0-or-later
// The shipped documents and the reports the two report commands make, read by
// the real office suite: each is converted (in one run of the suite, with a
// profile of its own) and its text checked for what it must hold.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <map>

#include "documents_support.h"
#include "simulator/window/Documents.h"
#include "support/standin_desktop.h"

namespace {

using testing_support::DocumentsTest;
using testing_support::StandInDesktop;

QString run(const QString& program, const QStringList& args, int ms = 180000) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted(10000)) << program.toStdString() << ": " << p.errorString().toStdString()
                                         << " (make test installs it)";
    EXPECT_TRUE(p.waitForFinished(ms)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Ligatures such as "ﬁ" read as their letters.
QString pdfText(const QString& pdf) {
    return run("pdftotext", {"-enc", "UTF-8", pdf, "-"}).normalized(QString::NormalizationForm_KC);
}

QString firstLine(const QString& text) {
    for (const QString& line : text.split('\n'))
        if (!line.trimmed().isEmpty()) return line.trimmed();
    return {};
}

class OfficeSuite : public DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        // The stand-in desktop's data folder, where its applications are found.
        qputenv("XDG_DATA_HOME", desktop.path("data").toUtf8());
        platform::setAutomationFactory(nullptr);
        platform::setDocumentOpener(nullptr);  // the real xdg-open, with a stand-in word processor
        desktop.installApplication({"text/rtf"});
        for (const std::string& name : {vesmora::kExampleReport, vesmora::kBlankReport})
            ASSERT_TRUE(QFile::copy(source(name), QString::fromStdString(vesmora::ModelsPath(name))));
    }
    static QString source(const std::string& name) {
        return QString(BRIVANTO_SOURCE_DIR "/") + QString::fromStdString(vesmora::ModelsPath(name));
    }
    StandInDesktop desktop;
};

TEST_F(OfficeSuite, EveryShippedDocumentAndEveryNewReportReadsAsItShould) {
    p->main.ArxiuInformExem.click();
    p->main.ArxiuInformFitxa.click();
    ASSERT_TRUE(testing_support::processEventsUntil([&] { return desktop.opened().size() == 2; }));
    EXPECT_TRUE(messages().empty());
    const QStringList reports = desktop.opened();

    // One run of the suite for every file it has to read.
    QTemporaryDir out, profile;
    QStringList args{"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                     "--headless",
                     "--norestore",
                     "--convert-to",
                     "pdf",
                     "--outdir",
                     out.path()};
    for (const std::string& name : {vesmora::kExampleReport, vesmora::kBlankReport, vesmora::kPresentation})
        args << source(name);
    args << reports;
    run("soffice", args);
    auto converted = [&](const QString& file) {
        return pdfText(QDir(out.path()).filePath(QFileInfo(file).completeBaseName() + ".pdf"));
    };

    std::map<QString, QString> text;
    text["example"] = converted(source(vesmora::kExampleReport));
    text["form"] = converted(source(vesmora::kBlankReport));
    text["slides"] = converted(source(vesmora::kPresentation));
    for (const QString& r : reports)
        text[QFileInfo(r).fileName().startsWith("InformFitxa") ? "new form" : "new example"] = converted(r);
    text["theory"] = pdfText(source(vesmora::kTheory));
    text["proposals"] = pdfText(source(vesmora::kProposals));
    text["guide"] = pdfText(source(vesmora::kGuide));
    ASSERT_EQ(text.size(), 8u);

    const QString title = "Mètodes de separació de mescles";
    EXPECT_EQ(firstLine(text["new form"]), title);  // written by the command on the first line
    EXPECT_NE(firstLine(text["form"]), title);      // the template itself stays without it
    EXPECT_TRUE(text["new form"].contains("Nom i cognoms"));
    EXPECT_EQ(text["new form"].count(title), 1);
    EXPECT_EQ(firstLine(text["new example"]), title);
    EXPECT_EQ(text["new example"], text["example"]);
    EXPECT_TRUE(text["example"].contains("Conclusions"));

    // The templates of the first line's title, filled and kept; a section for each experiment.
    EXPECT_EQ(firstLine(text["form"]), QString::fromUtf8("Fitxa per emplenar de les «Propostes de treball»"));
    for (const char* what : {"form", "example"})
        for (int n = 1; n <= 9; ++n)
            EXPECT_TRUE(text[what].contains(QString("Experiència %1.").arg(n))) << what << " " << n;
    // Every page of every report and template is A4, as the teacher prints it.
    for (const QString& file : QDir(out.path()).entryList({"Inform*.pdf"}))
        EXPECT_TRUE(run("pdfinfo", {QDir(out.path()).filePath(file)})
                        .contains(QRegularExpression("Page size: +595\\.[0-9]+ x 841\\.[0-9]+ pts \\(A4\\)")))
            << file.toStdString();

    // The slides, one page each, with their titles.
    EXPECT_EQ(text["slides"].count('\f'), 9);
    for (const char* slide : {"El model de partícules", "Substàncies pures i mescles", "Solubilitat i temperatura",
                              "Filtració", "Evaporació", "Cristal·lització"})
        EXPECT_TRUE(text["slides"].contains(QString::fromUtf8(slide))) << slide;

    EXPECT_TRUE(text["theory"].contains("Introducció teòrica"));
    EXPECT_TRUE(text["theory"].contains("CuSO4·5H2O")) << "the pentahydrate named";
    for (const char* term : {"decantació", "sedimentació", "refredant"})
        EXPECT_TRUE(text["theory"].contains(QString::fromUtf8(term))) << term;
    for (const char* figure : {"36,0", "20,7", "31,6", "63,9", "110"})
        EXPECT_TRUE(text["theory"].contains(figure)) << figure;
    for (int n = 1; n <= 9; ++n) EXPECT_TRUE(text["proposals"].contains(QString("Experiència %1.").arg(n))) << n;
    EXPECT_TRUE(text["guide"].contains("Guia didàctica"));
    EXPECT_GE(text["guide"].count('\f'), 6);  // several pages
    for (const char* section :
         {"Arxiu", "Accions", "Eines", "Preparació de la mescla/dissolució", "Separacio", "Finestra", "llançador",
          "Suggeriments per a l'aula", "Què simplifica el model", "Decret 175/2022", "Temporització", "Solucionari",
          "Rúbrica", "Idees prèvies", "Seguretat al laboratori"})
        EXPECT_TRUE(text["guide"].contains(QString::fromUtf8(section))) << section;

    // Current spelling in our own documents: "dona" (the degree sign is checked on the text as
    // printed by documents_language_test.cpp: the normal form read here turns the ordinal sign into an "o").
    for (const auto& [what, t] : text) EXPECT_FALSE(t.contains("dóna")) << what.toStdString();
}

// Every slide of the shipped slide show keeps its speaker notes, read back by
// the office suite: the presentation's own notes object of the slide's notes
// page (which the presenter view shows), never a text box on the slide itself.
TEST(OfficeSuiteSlides, EverySlideHasSpeakerNotes) {
    QTemporaryDir out, profile;
    run("soffice",
        {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless", "--norestore",
         "--convert-to", "fodp", "--outdir", out.path(),
         QString(BRIVANTO_SOURCE_DIR "/") + QString::fromStdString(vesmora::ModelsPath(vesmora::kPresentation))});
    QFile f(QDir(out.path()).filePath("T_Separa.fodp"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString xml = QString::fromUtf8(f.readAll());
    const QStringList pages = xml.split("<draw:page ").mid(1);
    EXPECT_EQ(pages.size(), 9);
    static const QRegularExpression tag("<[^>]+>");
    static const QRegularExpression notesObject("<draw:frame [^>]*presentation:class=\"notes\"[^>]*>(.*?)</draw:frame>",
                                                QRegularExpression::DotMatchesEverythingOption);
    for (int i = 0; i < pages.size(); ++i) {
        SCOPED_TRACE("slide " + std::to_string(i + 1));
        const int start = pages[i].indexOf("<presentation:notes"), end = pages[i].indexOf("</presentation:notes>");
        ASSERT_GE(start, 0);
        const QString notesPage = pages[i].mid(start, end - start);
        const QRegularExpressionMatch notes = notesObject.match(notesPage);
        ASSERT_TRUE(notes.hasMatch()) << "the notes are not the notes object";
        const QString said = QString(notes.captured(1)).remove(tag).simplified();
        EXPECT_GT(said.size(), 80);
        // The slide itself does not carry them.
        EXPECT_FALSE(QString(pages[i].left(start)).remove(tag).simplified().contains(said.left(30)));
    }
}

// The slide show's notes pages, as the office suite prints them, are upright A4
// pages after the slides, each with its slide's notes down to the last words.
TEST(OfficeSuiteSlides, TheNotesPagesPrintUprightWithAllTheirNotes) {
    QTemporaryDir out, profile;
    run("soffice",
        {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless", "--norestore",
         "--convert-to", "pdf:impress_pdf_Export:{\"ExportNotesPages\":{\"type\":\"boolean\",\"value\":\"true\"}}",
         "--outdir", out.path(),
         QString(BRIVANTO_SOURCE_DIR "/") + QString::fromStdString(vesmora::ModelsPath(vesmora::kPresentation))});
    const QString pdf = QDir(out.path()).filePath("T_Separa.pdf");
    const QString info = run("pdfinfo", {"-f", "1", "-l", "18", pdf});
    ASSERT_TRUE(info.contains(QRegularExpression("Pages:\\s+18\\b"))) << info.toStdString();
    QFile source(BRIVANTO_SOURCE_DIR "/documents/T_Separa.fodp");
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    const QStringList slides = QString::fromUtf8(source.readAll()).split("<presentation:notes draw:").mid(1);
    ASSERT_EQ(slides.size(), 9);
    static const QRegularExpression size("Page +(\\d+) size: +([0-9.]+) x ([0-9.]+) pts");
    static const QRegularExpression lastNote("<text:p [^>]*>([^<]+)</text:p></draw:text-box>");
    for (int n = 10; n <= 18; ++n) {
        SCOPED_TRACE("notes page " + std::to_string(n));
        bool upright = false;
        for (auto it = size.globalMatch(info); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.captured(1).toInt() == n) upright = m.captured(3).toDouble() > m.captured(2).toDouble();
        }
        EXPECT_TRUE(upright);
        const QString last = lastNote.match(slides[n - 10]).captured(1).simplified();
        ASSERT_FALSE(last.isEmpty());
        const QString page =
            run("pdftotext", {"-enc", "UTF-8", "-f", QString::number(n), "-l", QString::number(n), pdf, "-"})
                .simplified();
        EXPECT_TRUE(page.contains(last.right(25))) << last.toStdString();
    }
}

}  // namespace
