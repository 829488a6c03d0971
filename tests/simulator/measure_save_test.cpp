// SPDX-License-Identifier: GPL-3.0-or-later
// "Desar les mesures": one row per reading, written whole as a new file in
// the reports' folder and handed to the desktop; a full disk or a read-only
// folder is told, and no file is left; the office suite in Catalan reads the
// columns and the numbers as written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QUrl>
#include <cerrno>

#include "documents/documents_support.h"
#include "platform/system/Reasons.h"
#include "platform/system/WordProcessor.h"
#include "simulator/core/MeasurementsCsv.h"
#include "simulator/window/Documents.h"
#include "simulator/window/FailureText.h"
#include "simulator/window/ReadoutControls.h"
#include "support/tiny_file_system.h"

namespace {

using testing_support::DocumentsTest;
using testing_support::TinyFileSystem;

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// The user's documents folder at `documents`, for as long as it lives.
class DocumentsAt {
public:
    explicit DocumentsAt(const QString& documents) : old_(qgetenv("XDG_CONFIG_HOME")) {
        QFile f(config_.filePath("user-dirs.dirs"));
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("XDG_DOCUMENTS_DIR=\"" + documents.toUtf8() + "\"\n");
        f.close();
        qputenv("XDG_CONFIG_HOME", config_.path().toUtf8());
    }
    ~DocumentsAt() { qputenv("XDG_CONFIG_HOME", old_); }

private:
    QTemporaryDir config_;
    QByteArray old_;
};

class SaveMeasurements : public DocumentsTest {
protected:
    // Copper sulphate dissolved with the readout open, a reading every ten ticks.
    void experiment() {
        vesmora::Separacio& f = p->main;
        f.MesuresLectura.click();
        f.solidItem(3).click();
        f.MesclaDSolid.click();
        for (int i = 0; i < 120; ++i) {
            f.tmrRellotge.fire();
            if (i % 10 == 9) f.Mesures.tmrLectura.fire();
        }
    }
};

TEST_F(SaveMeasurements, OneRowPerReadingInANewFileOfTheReportsFolder) {
    QTemporaryDir documents;
    DocumentsAt at(documents.path());
    experiment();
    p->main.Mesures.cmdDesar.click();
    p->main.Mesures.cmdDesar.click();
    EXPECT_TRUE(messages().empty());
    ASSERT_EQ(opened.size(), 2u);
    const QString folder = documents.filePath(QString::fromUtf8(platform::kNewDocumentsFolderName));
    EXPECT_EQ(namesIn(folder).size(), 2);  // the second never replaces the first
    const QString first = QString::fromStdString(opened[0]);
    EXPECT_TRUE(first.startsWith(folder + "/Mesures ")) << opened[0];
    EXPECT_TRUE(first.endsWith(".csv"));
    const std::vector<vesmora::Measurement>& readings = p->main.Mesures.readings;
    EXPECT_GE(readings.size(), 8u);
    EXPECT_EQ(bytesOf(QString::fromStdString(opened[1])),
              QByteArray::fromStdString(vesmora::MeasurementsCsv(readings)));
    const QList<QByteArray> rows = bytesOf(first).split('\n');
    EXPECT_EQ(rows.size(), static_cast<qsizetype>(readings.size()) + 2);  // the header and the last line end
}

TEST_F(SaveMeasurements, TheTextHasTheSpreadsheetsSeparatorAndDecimalComma) {
    vesmora::Measurement a;
    a.seconds = 0;
    vesmora::Measurement b;
    b.hasSolid = b.hasFilter = true;
    b.solid = 64;
    b.dissolved = 20;
    b.undissolved = 22;
    b.receiver = 22;
    b.dissolvedTotal = b.dissolvable = 42;
    b.liquidPercent = 37.5;
    b.seconds = 12.34;
    EXPECT_EQ(vesmora::MeasurementsCsv({a, b}),
              "\xEF\xBB\xBF"
              "Temps (s);Temperatura (°C);Líquid al vas (%);Al bloc de sòlid;Dissolt al vas;Sense dissoldre al fons;"
              "A l'embut;Passat al recipient;Al cristall 1;Al cristall 2;Dissolt en total;En pot dissoldre\r\n"
              "0,00;20;100,0;;;;;;;;;\r\n"
              "12,34;20;37,5;;20;22;0;22;;;42;42\r\n");
}

TEST_F(SaveMeasurements, AFullDiskOrAReadOnlyFolderIsToldAndLeavesNoFile) {
    const struct {
        const char* what;
        bool readOnly;
        int code;
    } cases[] = {{"full disk", false, ENOSPC}, {"read-only folder", true, EROFS}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TinyFileSystem disk(64, c.readOnly);
        if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
        if (!c.readOnly) {
            ASSERT_TRUE(QDir().mkpath(disk.path("Documents")));
            disk.fill();
        }
        DocumentsAt at(disk.path("Documents"));
        platform::desktop().record.messages.clear();
        opened.clear();
        experiment();
        // Enough readings for a file larger than what is left on the disk.
        p->main.Mesures.readings.resize(3000, p->main.Mesures.readings.back());
        p->main.Mesures.cmdDesar.click();
        EXPECT_TRUE(opened.empty());
        ASSERT_EQ(messages().size(), 1u);
        EXPECT_EQ(firstLines()[0], vesmora::kProcessFailed);
        const std::string told = secondLine(0);
        EXPECT_NE(told.find("No s'han pogut desar les mesures"), std::string::npos) << told;
        EXPECT_NE(told.find(platform::reasonText(c.code)), std::string::npos) << told;
        EXPECT_NE(told.find(vesmora::WriteAdvice(c.code)), std::string::npos) << told;
        const QString folder = disk.path("Documents/") + QString::fromUtf8(platform::kNewDocumentsFolderName);
        EXPECT_TRUE(namesIn(folder).isEmpty());
        p->main.AccionsInici.click();
    }
}

// The school's spreadsheet in Catalan reads the file as a double click opens
// it: semicolons between cells, UTF-8, the decimal comma of the Catalan
// locale (the import filter's options say just that). Converted to a flat
// spreadsheet document, every number reads back as a number.
TEST_F(SaveMeasurements, TheOfficeSuiteInCatalanReadsTheColumnsAndNumbers) {
    vesmora::Measurement b;
    b.hasSolid = true;
    b.hasBlock = true;
    b.solid = 64;
    b.block = 22;
    // Distinct numbers: the suite writes a run of equal cells once.
    b.dissolved = 40;
    b.dissolvedTotal = 41;
    b.dissolvable = 42;
    b.liquidPercent = 49.5;
    b.seconds = 2.56;
    QTemporaryDir work, profile;
    const QString csv = work.filePath("Mesures.csv");
    QFile f(csv);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(QByteArray::fromStdString(vesmora::MeasurementsCsv({b})));
    f.close();
    QProcess office;
    office.start("soffice", {"-env:UserInstallation=" + QUrl::fromLocalFile(profile.path()).toString(), "--headless",
                             "--norestore", "--infilter=CSV:59,34,76,1,,1027", "--convert-to", "fods", "--outdir",
                             work.path(), csv});
    ASSERT_TRUE(office.waitForStarted(10000)) << "soffice: " << office.errorString().toStdString();
    ASSERT_TRUE(office.waitForFinished(180000));
    const QString fods = QString::fromUtf8(bytesOf(work.filePath("Mesures.fods")));
    ASSERT_FALSE(fods.isEmpty());
    // The header's cells as text, in order.
    QStringList header;
    static const QRegularExpression textCell(
        R"(<table:table-cell office:value-type="string"[^>]*>\s*<text:p>([^<]*)</text:p>)");
    for (auto it = textCell.globalMatch(fods); it.hasNext();) header << it.next().captured(1);
    ASSERT_GE(header.size(), 12);
    EXPECT_EQ(header[0], "Temps (s)");
    EXPECT_EQ(header[2], "Líquid al vas (%)");
    EXPECT_EQ(header[6], "A l&apos;embut");
    EXPECT_EQ(header[11], "En pot dissoldre");
    // The numbers as numbers, decimals included.
    QStringList values;
    static const QRegularExpression numberCell(R"re(office:value-type="float" office:value="([^"]*)")re");
    for (auto it = numberCell.globalMatch(fods); it.hasNext();) values << it.next().captured(1);
    EXPECT_EQ(values, (QStringList{"2.56", "20", "49.5", "22", "40", "41", "42"}));
}

}  // namespace
