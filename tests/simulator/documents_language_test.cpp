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

// Ligatures such as "ﬁ" read as their letters.
QString pdfText(const QString& pdf) {
    return run("pdftotext", {"-enc", "UTF-8", pdf, "-"}).normalized(QString::NormalizationForm_KC);
}

class DocumentsLanguage : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        for (const std::string& pdf : {vesmora::kTheory, vesmora::kProposals, vesmora::kGuide})
            text_[pdf] = pdfText(shipped(pdf));
        QTemporaryDir out, profile;
        QStringList args{"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(),
                         "--headless",
                         "--norestore",
                         "--convert-to",
                         "pdf",
                         "--outdir",
                         out.path()};
        for (const std::string& office : {vesmora::kPresentation, vesmora::kBlankReport, vesmora::kExampleReport})
            args << shipped(office);
        run("soffice", args);
        for (const std::string& office : {vesmora::kPresentation, vesmora::kBlankReport, vesmora::kExampleReport})
            text_[office] =
                pdfText(out.filePath(QFileInfo(QString::fromStdString(office)).completeBaseName() + ".pdf"));
    }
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

// One name for each thing across the documents: the program's names of the
// solids stay as the window shows them, our own prose uses these.
TEST_F(DocumentsLanguage, OurTermsAreTheSameInEveryDocument) {
    const char* avoided[] = {"alumne ",         "alumnes", "calibratge", "sulfat cúpric",
                             "nitrat potàssic", "dóna",    "ºC",         "sulfat de coure(II) (",
                             "Word)."};
    for (const auto& [name, text] : text_)
        for (const char* a : avoided) EXPECT_FALSE(text.contains(QString::fromUtf8(a))) << name << ": " << a;
}

}  // namespace
