// `make documents` as a process: the shipped documents are what the sources
// and the experiments' runs make today, and a part the office suite cannot
// make stops the build without shipping anything.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

struct Result {
    int status = -1;
    QString errors;
};

Result makeDocuments(const QString& output, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment()) {
    QProcess p;
    p.setProcessEnvironment(env);
    p.start("bash", {BRIVANTO_SOURCE_DIR "/tools/make_documents.sh", BRIVANTO_BUILD_DIR, output});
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

}  // namespace
