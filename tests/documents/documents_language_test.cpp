// SPDX-License-Identifier: GPL-3.0-or-later
// The text of every shipped document, as a reader gets it from the PDF files
// and, through the office suite, from the slide show and the two report
// templates, spelled as the Catalan dictionary spells it: a word it does not
// know must be in documents/paraules.txt, the short reviewed list of the
// program's own terms. Our own terms are used one way in every document.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QUrl>

#include "simulator/window/Documents.h"

namespace {

QString run(const QString& program, const QStringList& args, const QByteArray& input = {}) {
    QProcess p;
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted(10000)) << program.toStdString() << " (make test installs it)";
    p.write(input);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(180000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput());
}

QString shipped(const std::string& name) {
    return QString(BRIVANTO_SOURCE_DIR "/") + QString::fromStdString(vesmora::ModelsPath(name));
}

QString pdfText(const QString& pdf) { return run("pdftotext", {"-enc", "UTF-8", pdf, "-"}); }

// Ligatures such as "ﬁ" read as their letters; every other character stays as
// it is (the normal form that splits the ligatures would read the ordinal sign
// "º" as an "o").
QString withoutLigatures(const QString& text) {
    QString out;
    for (const QChar c : text)
        out += (c.unicode() >= 0xfb00 && c.unicode() <= 0xfb06) ? QString(c).normalized(QString::NormalizationForm_KC)
                                                                : QString(c);
    return out;
}

QString officeProfile(const QTemporaryDir& profile) {
    return "-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString();
}

class DocumentsLanguage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::string& pdf : {vesmora::kTheory, vesmora::kProposals, vesmora::kGuide}) read(pdf, shipped(pdf));
        QTemporaryDir out, profile;
        QStringList args{
            officeProfile(profile), "--headless", "--norestore", "--convert-to", "pdf", "--outdir", out.path()};
        for (const std::string& office : {vesmora::kBlankReport, vesmora::kExampleReport}) args << shipped(office);
        run("soffice", args);
        for (const std::string& office : {vesmora::kBlankReport, vesmora::kExampleReport})
            read(office, out.filePath(QFileInfo(QString::fromStdString(office)).completeBaseName() + ".pdf"));
        // The slide show as its notes pages print it: each slide with its speaker notes under it.
        QTemporaryDir slides;
        run("soffice", {officeProfile(profile), "--headless", "--norestore", "--convert-to",
                        "pdf:impress_pdf_Export:{\"ExportNotesPages\":{\"type\":\"boolean\",\"value\":\"true\"},"
                        "\"ExportOnlyNotesPages\":{\"type\":\"boolean\",\"value\":\"true\"}}",
                        "--outdir", slides.path(), shipped(vesmora::kPresentation)});
        read(vesmora::kPresentation,
             slides.filePath(QFileInfo(QString::fromStdString(vesmora::kPresentation)).completeBaseName() + ".pdf"));
    }
    static void read(const std::string& name, const QString& pdf) { text_[name] = withoutLigatures(pdfText(pdf)); }
    static inline std::map<std::string, QString> text_;
};

QSet<QString> reviewedWords() {
    QFile f(BRIVANTO_SOURCE_DIR "/documents/paraules.txt");
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    QSet<QString> words;
    for (const QString& line : QString::fromUtf8(f.readAll()).split('\n'))
        if (!line.trimmed().isEmpty() && !line.startsWith('#')) words << line.trimmed();
    return words;
}

TEST_F(DocumentsLanguage, EveryWordIsInTheCatalanDictionaryOrInTheReviewedList) {
    const QSet<QString> reviewed = reviewedWords();
    static const QRegularExpression word("[\\p{L}][\\p{L}·'’-]*[\\p{L}']|[\\p{L}]");
    for (const auto& [name, text] : text_) {
        SCOPED_TRACE(name);
        ASSERT_GT(text.size(), 500);
        QStringList words;
        for (auto it = word.globalMatch(text); it.hasNext();) {
            const QString w = it.next().captured();
            if (w.size() > 1) words << w;
        }
        QStringList unknown;
        for (const QString& w :
             run("hunspell", {"-d", "ca", "-l"}, words.join('\n').toUtf8()).split('\n', Qt::SkipEmptyParts))
            if (!reviewed.contains(w) && !unknown.contains(w)) unknown << w;
        EXPECT_TRUE(unknown.isEmpty()) << unknown.join(", ").toStdString();
    }
}

// The slide show's spelling is checked on its slides and its speaker notes.
TEST_F(DocumentsLanguage, TheSlideShowIsReadWithItsSpeakerNotes) {
    const QString slides = text_.at(vesmora::kPresentation).simplified();
    EXPECT_TRUE(slides.contains("Substàncies pures i mescles"));
    EXPECT_TRUE(slides.contains("Presentació de la unitat (10 minuts)."));
}

// One name for each thing across the documents: the program's names of the
// solids stay as the window shows them, our own prose uses these.
TEST_F(DocumentsLanguage, OurTermsAreTheSameInEveryDocument) {
    const char* avoided[] = {"alumne ", "alumnes", "calibratge", "dóna", "sulfat de coure(II) (", "Word)."};
    for (const auto& [name, text] : text_)
        for (const char* a : avoided) EXPECT_FALSE(text.contains(QString::fromUtf8(a))) << name << ": " << a;
}

// The solids are named as the program names them («Sulfat cúpric», «Nitrat
// potàssic»); each document gives their other names at most once.
TEST_F(DocumentsLanguage, EachDocumentGivesTheSolidsOtherNamesAtMostOnce) {
    static const QRegularExpression copper("sulfat de coure(?!\\s*\\(II\\))",
                                           QRegularExpression::CaseInsensitiveOption),
        nitrate("nitrat de potassi", QRegularExpression::CaseInsensitiveOption);
    for (const auto& [name, text] : text_) {
        SCOPED_TRACE(name);
        const QString prose = text.simplified();
        EXPECT_TRUE(prose.contains(QString::fromUtf8("sulfat cúpric"), Qt::CaseInsensitive));
        EXPECT_LE(prose.count(copper), 1);
        EXPECT_LE(prose.count(nitrate), 1);
    }
}

// Our own text writes degrees with the degree sign (°C). The window writes its
// unit with the ordinal sign («ºC»); the documents quote it so, between «».
TEST_F(DocumentsLanguage, OurOwnTextWritesDegreesWithTheDegreeSign) {
    static const QRegularExpression quoted("«[^»]*»"), ordinalDegree("\\dº|º\\s?C");
    for (const auto& [name, raw] : text_) {
        SCOPED_TRACE(name);
        EXPECT_TRUE(raw.contains(QString::fromUtf8("°C")));
        const QString ours = QString(raw).remove(quoted);
        const QRegularExpressionMatch m = ordinalDegree.match(ours);
        EXPECT_FALSE(m.hasMatch()) << ours.mid(std::max<qsizetype>(0, m.capturedStart() - 40), 80).toStdString();
    }
}

// The check itself: the ordinal sign as a degree sign is found, in our text only.
TEST(DocumentsLanguageCheck, TheOrdinalSignIsFoundOnlyOutsideTheProgramsQuotedText) {
    static const QRegularExpression quoted("«[^»]*»"), ordinalDegree("\\dº|º\\s?C");
    EXPECT_TRUE(QString::fromUtf8("a 20 ºC").contains(ordinalDegree));
    EXPECT_TRUE(QString::fromUtf8("a 20º").contains(ordinalDegree));
    EXPECT_FALSE(QString::fromUtf8("a 20 °C").contains(ordinalDegree));
    EXPECT_FALSE(QString::fromUtf8("la unitat «ºC» de la finestra").remove(quoted).contains(ordinalDegree));
    // Read as the documents' text is, not hidden as the normal form would hide it.
    EXPECT_TRUE(withoutLigatures(QString::fromUtf8("20 ºC")).contains(ordinalDegree));
    EXPECT_EQ(withoutLigatures(QString::fromUtf8("ﬁltre")), "filtre");
}

}  // namespace
