// SPDX-License-Identifier: GPL-3.0-or-later
// The word processor of this system: a template is only read; opening it makes
// a new document in the user's documents folder, the selection writes the
// clipboard's text on its first line, and showing hands the new file to the
// desktop once the command is over.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/system/FakeWordProcessor.h"
#include "platform/system/Programs.h"
#include "platform/system/WordProcessor.h"
#include "platform/toolkit/Desktop.h"

namespace {

using namespace platform;

// A file that can't be opened gives the same empty array as an empty file, so a comparison with
// expected bytes fails in both cases.
QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// WriteOnly truncates, so an existing file is replaced. A failed ASSERT leaves only this helper;
// the calling test is marked as failed but goes on.
void write(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Points the home folder into a temporary directory and replaces the desktop's opener with one
// that records paths, so no test touches the user's documents or starts a program. These are
// settings of the whole process, which is why TearDown has to put them back.
class WordProcessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        oldHome = qgetenv("HOME");
        oldConfig = qgetenv("XDG_CONFIG_HOME");
        qputenv("HOME", dir.filePath("home").toUtf8());
        // With this variable unset, the folder settings are looked up under the temporary home's
        // .config, where one of the tests writes them.
        qunsetenv("XDG_CONFIG_HOME");
        resetDesktop();
        // The opener captures the fixture, so it must be removed before the fixture goes. The path
        // is recorded before a refusal is reported, so a refused opening counts in `opened` as
        // well.
        setDocumentOpener([this](const std::string& path, OpenFailed failed) {
            opened.push_back(path);
            if (!openerWorks) failed();
        });
        templatePath = dir.filePath("Informe.doc");
        write(templatePath, kTemplate);
        file = templatePath.toStdString();
    }
    void TearDown() override {
        setDocumentOpener(nullptr);
        setAutomationFactory(nullptr);
        resetDesktop();
        qputenv("HOME", oldHome);
        // qgetenv gives an empty array for an unset variable, so empty is restored as unset.
        if (oldConfig.isEmpty())
            qunsetenv("XDG_CONFIG_HOME");
        else
            qputenv("XDG_CONFIG_HOME", oldConfig);
    }
    QString folder() const { return dir.filePath(QString::fromUtf8("home/Documents/Mètodes de separació")); }
    // Sorted by name; empty if the folder has not been made yet.
    QStringList made() const { return QDir(folder()).entryList(QDir::Files, QDir::Name); }
    // The cast holds only for objects made by the default factory. It must not be used on a fake.
    DesktopWordProcessor& real(std::shared_ptr<WordApplication>& app) {
        return static_cast<DesktopWordProcessor&>(*app);
    }

    // RTF text stored under a .doc name, with an empty first paragraph. The new document gets the
    // ending .rtf because of this content.
    static constexpr const char* kTemplate =
        "{\\rtf1\\ansi\\uc1{\\fonttbl{\\f0 Arial;}}\n\\pard\\sa120\\par\n\\pard Nom:\\par\n}";
    QTemporaryDir dir;
    QByteArray oldHome, oldConfig;
    QString templatePath;
    std::string file;
    std::vector<std::string> opened;
    bool openerWorks = true;
};

TEST_F(WordProcessorTest, OnlyTheWordProcessorsIdentifierMakesAnObject) {
    EXPECT_NE(createAutomationObject("Word.Application"), nullptr);
    EXPECT_EQ(createAutomationObject("Excel.Application"), nullptr);
    EXPECT_EQ(createAutomationObject(""), nullptr);
}

TEST_F(WordProcessorTest, TheNewDocumentsGoToTheFolderInTheUsersDocuments) {
    EXPECT_EQ(QString::fromStdString(newDocumentsFolder()), folder());
    // A documents folder named by the user's folder settings is followed.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("home/.config")));
    // The folder was already asked for once above, so this also shows that the settings are read
    // again on a later call and that $HOME in them is replaced.
    write(dir.filePath("home/.config/user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"$HOME/Documents de l'escola\"\n");
    EXPECT_EQ(QString::fromStdString(newDocumentsFolder()),
              dir.filePath(QString::fromUtf8("home/Documents de l'escola/Mètodes de separació")));
}

TEST_F(WordProcessorTest, OpeningMakesANewDocumentNamedByTheTimeAndLeavesTheTemplateAsItWas) {
    QFile(templatePath).setPermissions(QFileDevice::ReadOwner);  // a read-only installed copy
    auto app = createAutomationObject(kWordApplicationId);
    ASSERT_TRUE(app->openDocument(file));
    const QStringList files = made();
    ASSERT_EQ(files.size(), 1);
    // The time is written with dots between its parts, and the template's .doc ending gives way to
    // .rtf.
    EXPECT_TRUE(
        QRegularExpression("^Informe \\d{4}-\\d\\d-\\d\\d \\d\\d\\.\\d\\d\\.\\d\\d\\.rtf$").match(files[0]).hasMatch())
        << files[0].toStdString();
    EXPECT_EQ(QString::fromStdString(real(app).documentPath()), QDir(folder()).filePath(files[0]));
    EXPECT_EQ(readAll(QDir(folder()).filePath(files[0])), kTemplate);
    EXPECT_EQ(readAll(templatePath), kTemplate);
    // The copy must not inherit the template's read-only permission, or the user could not save
    // work in it.
    EXPECT_TRUE(QFileInfo(QDir(folder()).filePath(files[0])).isWritable());
}

TEST_F(WordProcessorTest, EveryOpeningMakesAnotherFileAndNeverOverwritesOne) {
    std::vector<std::string> paths;
    for (int i = 0; i < 3; ++i) {
        auto app = createAutomationObject(kWordApplicationId);
        ASSERT_TRUE(app->openDocument(file));
        paths.push_back(real(app).documentPath());
        // Fills each new document with its own text before the next opening. If a later opening
        // reused a name, the text checked below would be lost.
        write(QString::fromStdString(paths.back()), "el treball de l'alumne " + QByteArray::number(i));
    }
    EXPECT_EQ(made().size(), 3);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(readAll(QString::fromStdString(paths[i])), "el treball de l'alumne " + QByteArray::number(i));
    // Within one second the names differ by a counter.
    const QString first = QFileInfo(QString::fromStdString(paths[0])).completeBaseName();
    const QString second = QFileInfo(QString::fromStdString(paths[1])).completeBaseName();
    // If the second changed between two openings, the names differ by their time and there is no
    // counter to check.
    if (second.startsWith(first)) {
        EXPECT_EQ(second, first + " (2)");
    }
}

TEST_F(WordProcessorTest, ANonRtfTemplateKeepsItsEnding) {
    write(dir.filePath("Notes.txt"), "primera\nsegona\n");
    auto app = createAutomationObject(kWordApplicationId);
    ASSERT_TRUE(app->openDocument(dir.filePath("Notes.txt").toStdString()));
    EXPECT_TRUE(made().at(0).endsWith(".txt"));
}

TEST_F(WordProcessorTest, AMissingTemplateOrAFolderThatCannotBeMadeIsAFailure) {
    auto app = createAutomationObject(kWordApplicationId);
    EXPECT_FALSE(app->openDocument(dir.filePath("Cap.doc").toStdString()));
    EXPECT_FALSE(app->openDocument(dir.path().toStdString()));  // a folder is no template
    EXPECT_EQ(app->selection(), nullptr);
    // The home folder does not exist yet, and the blocking file can't be written without it.
    ASSERT_TRUE(QDir().mkpath(dir.filePath("home")));
    write(dir.filePath("home/Documents"), "a file where the folder should be");
    EXPECT_FALSE(app->openDocument(file));
    EXPECT_TRUE(app->setVisible(true));  // nothing to show
    // Gives a wrongly queued opening the chance to run; without this the check for no openings
    // would pass too early.
    QCoreApplication::processEvents();
    EXPECT_TRUE(opened.empty());
}

TEST_F(WordProcessorTest, TheNewDocumentReachesTheDesktopOnlyAfterTheCommand) {
    auto app = createAutomationObject(kWordApplicationId);
    ASSERT_TRUE(app->openDocument(file));
    EXPECT_TRUE(app->setVisible(true));
    EXPECT_TRUE(opened.empty());  // still inside the command
    QCoreApplication::processEvents();
    EXPECT_EQ(opened, std::vector<std::string>{real(app).documentPath()});
    // Shown already, a second document goes to the desktop after this command too.
    ASSERT_TRUE(app->openDocument(file));
    QCoreApplication::processEvents();
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_EQ(opened[1], real(app).documentPath());
    EXPECT_NE(opened[0], opened[1]);
}

TEST_F(WordProcessorTest, ARefusalOfTheDesktopIsToldAfterTheCommand) {
    openerWorks = false;
    auto app = createAutomationObject(kWordApplicationId);
    int told = 0;
    app->setShowFailed([&told] { ++told; });
    ASSERT_TRUE(app->openDocument(file));
    EXPECT_TRUE(app->setVisible(true));
    // Drops the test's only reference while the opening is still queued. The queued work must
    // therefore carry the path and the failure callback without relying on this pointer.
    app.reset();  // released by the program; the document is shown all the same
    EXPECT_EQ(told, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(opened.size(), 1u);
    EXPECT_EQ(told, 1);
}

// One template as it is before the paste, and the new document expected after it; `what` names the
// case in failure messages.
struct PasteCase {
    const char* what;
    QByteArray before, after;
};

TEST_F(WordProcessorTest, ThePastedTextGoesOnTheFirstLineOfTheNewDocument) {
    const QByteArray title = "{\\uc1 M\\u232?todes de separaci\\u243? de mescles}";
    // The text goes after the header groups and leading formatting, just before the first
    // character or \par, so it takes on the first line's format. Where a control word such as
    // \sa120 has no delimiter, a space is added. The plain text case has the same .doc name as the
    // others, so the content decides, and there the text goes in as bare UTF-8.
    const PasteCase cases[] = {
        {"an empty first paragraph", "{\\rtf1{\\fonttbl{\\f0 Arial;}}\n\\pard\\sa120\\par\n\\pard Nom\\par}",
         "{\\rtf1{\\fonttbl{\\f0 Arial;}}\n\\pard\\sa120 " + title + "\\par\n\\pard Nom\\par}"},
        {"formatting in a group", "{\\rtf1\\ansi{\\*\\generator x;}{\\pard\\qc{\\b\\fs32 \\par}}Nom\\par}",
         "{\\rtf1\\ansi{\\*\\generator x;}{\\pard\\qc{\\b\\fs32 " + title + "\\par}}Nom\\par}"},
        {"text at once", "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}{\\info{\\title T}}Nom\\par}",
         "{\\rtf1{\\colortbl;\\red0\\green0\\blue0;}{\\info{\\title T}}" + title + "Nom\\par}"},
        {"a control word with no delimiter", "{\\rtf1\\pard\\sa120\\par}", "{\\rtf1\\pard\\sa120 " + title + "\\par}"},
        {"an escaped first character", "{\\rtf1 \\'c0 la\\par}", "{\\rtf1 " + title + "\\'c0 la\\par}"},
        {"plain text", "Nom:\n", QByteArray("M\xc3\xa8todes de separaci\xc3\xb3 de mesclesNom:\n")},
    };
    clipboardSetText("Mètodes de separació de mescles");
    for (const PasteCase& c : cases) {
        SCOPED_TRACE(c.what);
        write(templatePath, c.before);
        auto app = createAutomationObject(kWordApplicationId);
        ASSERT_TRUE(app->openDocument(file));
        ASSERT_TRUE(app->setVisible(true));
        auto sel = app->selection();
        ASSERT_NE(sel, nullptr);
        EXPECT_FALSE(sel->paste());  // no insertion point yet
        EXPECT_FALSE(sel->goTo(kGoToLine, 2));
        EXPECT_FALSE(sel->goTo(1, 1));
        ASSERT_TRUE(sel->goTo(kGoToLine, 1));
        ASSERT_TRUE(sel->paste());
        // Read before any events run: the paste is already on disk when the desktop is handed the
        // file, although setVisible came first.
        EXPECT_EQ(readAll(QString::fromStdString(real(app).documentPath())), c.after);
        EXPECT_EQ(readAll(templatePath), c.before);
    }
    QCoreApplication::processEvents();
    // Each application object is gone by the end of its round, yet its queued opening still
    // arrives, one for each case.
    EXPECT_EQ(opened.size(), std::size(cases));
}

TEST_F(WordProcessorTest, RtfSpecialCharactersArePastedEscaped) {
    write(templatePath, "{\\rtf1 \\par}");
    clipboardSetText("a{b}\\c\td\nº°");
    auto app = createAutomationObject(kWordApplicationId);
    ASSERT_TRUE(app->openDocument(file));
    auto sel = app->selection();
    ASSERT_TRUE(sel->goTo(kGoToLine, 1));
    ASSERT_TRUE(sel->paste());
    EXPECT_EQ(readAll(QString::fromStdString(real(app).documentPath())),
              "{\\rtf1 {\\uc1 a\\{b\\}\\\\c\\tab d\\par \\u186?\\u176?}\\par}");
}

TEST_F(WordProcessorTest, AReplacedFactoryIsUsedUntilItIsPutBack) {
    auto fake = std::make_shared<FakeWordProcessor>();
    std::vector<std::string> asked;
    // The lambda holds `asked` and `fake` by reference, so the factory must be put back before
    // this test's locals are gone.
    setAutomationFactory([&](const std::string& id) -> std::shared_ptr<WordApplication> {
        asked.push_back(id);
        return fake;
    });
    EXPECT_EQ(createAutomationObject("Word.Application"), fake);
    EXPECT_EQ(asked, std::vector<std::string>{"Word.Application"});
    setAutomationFactory(nullptr);
    EXPECT_NE(createAutomationObject("Word.Application"), fake);
}

TEST_F(WordProcessorTest, TheFakeSelectionKeepsItsApplicationAlive) {
    // Declared outside the block so that it outlives the only other pointer to the fake; the calls
    // below work only if the selection shares ownership.
    std::shared_ptr<WordSelection> sel;
    {
        auto fake = std::make_shared<FakeWordProcessor>();
        sel = fake->selection();
    }
    EXPECT_TRUE(sel->goTo(kGoToLine, 1));
    EXPECT_TRUE(sel->paste());
}

}  // namespace
