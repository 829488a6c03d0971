// SPDX-License-Identifier: GPL-3.0-or-later
// The documents, templates and notes file the menus open are shipped in
// Arxius_models, in formats the desktop recognises by their contents.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>

#include "simulator/window/Documents.h"

namespace {

struct Shipped {
    std::string name;
    QByteArray starts;  // the first bytes of the format
    QString type;       // its type as the desktop sees it
};

const Shipped kFiles[] = {
    {vesmora::kNotesFile, "", "text/plain"},
    // RTF under the fixed names: the program writes the form's title into a copy itself.
    {vesmora::kExampleReport, "{\\rtf1", "text/rtf"},
    {vesmora::kBlankReport, "{\\rtf1", "text/rtf"},
    // A slide show of the binary format, a compound file.
    {vesmora::kPresentation, QByteArray::fromHex("d0cf11e0a1b11ae1"), "application/vnd.ms-powerpoint"},
    {vesmora::kTheory, "%PDF-", "application/pdf"},
    {vesmora::kProposals, "%PDF-", "application/pdf"},
    {vesmora::kGuide, "%PDF-", "application/pdf"},
};

QString shipped(const std::string& name) {
    return QString(BRIVANTO_SOURCE_DIR "/") + QString::fromStdString(vesmora::ModelsPath(name));
}

// Runs a tool as a desktop without a session of its own does, which types files by their contents.
QString output(const QString& program, const QStringList& args) {
    QProcess p;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char* name : {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID"})
        env.remove(name);
    p.setProcessEnvironment(env);
    p.start(program, args);
    EXPECT_TRUE(p.waitForFinished(30000)) << program.toStdString();
    EXPECT_EQ(p.exitCode(), 0) << program.toStdString() << " " << p.readAllStandardError().toStdString();
    return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

TEST(DocumentsShipped, EveryFileTheMenusOpenIsThereOfItsFormatAndOfAReasonableSize) {
    for (const Shipped& f : kFiles) {
        SCOPED_TRACE(f.name);
        QFile file(shipped(f.name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        EXPECT_GT(bytes.size(), 100);
        EXPECT_LT(bytes.size(), 2 * 1024 * 1024);
        EXPECT_TRUE(bytes.startsWith(f.starts));
    }
}

TEST(DocumentsShipped, TheDesktopTypesEachFileByWhatItIs) {
    for (const Shipped& f : kFiles) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(output("file", {"--brief", "--mime-type", shipped(f.name)}), f.type);
        EXPECT_EQ(output("xdg-mime", {"query", "filetype", shipped(f.name)}), f.type);
    }
}

}  // namespace
