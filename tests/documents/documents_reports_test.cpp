// SPDX-License-Identifier: GPL-3.0-or-later
// The two report commands and the word processor they drive.
#include "documents_support.h"
#include "platform/system/WordProcessor.h"
#include "simulator/window/Documents.h"
#include "simulator/window/FailureText.h"
#include "support/standin_desktop.h"

#include <QCoreApplication>
#include <map>

namespace {

using testing_support::DocumentsTest;
using Calls = std::vector<std::string>;

TEST_F(DocumentsTest, ExampleOpensItsTemplateByFullPathAndShowsTheWordProcessor) {
    ship("InformExemSepara.doc");
    p->main.ArxiuInformExem.click();
    EXPECT_EQ(identifiers, Calls{"Word.Application"});
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->calls, (Calls{"open " + appFolder() + "Arxius_models/InformExemSepara.doc", "visible"}));
    EXPECT_TRUE(started[0]->visible);
    EXPECT_EQ(p->main.WordApp, started[0]);  // kept while the pupil works in it
    EXPECT_TRUE(messages().empty());
}

TEST_F(DocumentsTest, ExampleTwiceOpensTheTemplateAgainAndKeepsTheLastObject) {
    ship("InformExemSepara.doc");
    p->main.ArxiuInformExem.click();
    p->main.ArxiuInformExem.click();
    ASSERT_EQ(started.size(), 2u);
    for (auto& app : started) EXPECT_EQ(app->calls.size(), 2u);
    EXPECT_EQ(p->main.WordApp, started[1]);
    EXPECT_TRUE(messages().empty());
}

struct ExampleFailure {
    const char* what;
    bool installed;
    bool shipped;
    const char* failAt;
    Calls calls;  // what the word processor was asked, up to the failure
};

TEST_F(DocumentsTest, ExampleFailuresShowTheMessageOnceAndStop) {
    const std::string path = appFolder() + "Arxius_models/InformExemSepara.doc";
    const ExampleFailure cases[] = {
        {"no word processor", false, true, "", {}},
        {"no template", true, false, "", {"open " + path}},
        {"opening refused", true, true, "open", {"open " + path}},
        {"cannot be shown", true, true, "visible", {"open " + path, "visible"}},
    };
    for (const ExampleFailure& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.shipped)
            ship("InformExemSepara.doc");
        else
            QFile::remove("Arxius_models/InformExemSepara.doc");
        wordInstalled = c.installed;
        wordFailsAt = c.failAt;
        started.clear();
        platform::resetDesktop();
        p->main.ArxiuInformExem.click();
        EXPECT_EQ(firstLines(), Calls{"El procés requerit ha fallat"});
        EXPECT_EQ(secondLine(0), c.installed ? vesmora::ReportFailedText(path) : vesmora::NoWordProcessorText());
        if (c.installed) {
            ASSERT_EQ(started.size(), 1u);
            EXPECT_EQ(started[0]->calls, c.calls);
        } else {
            EXPECT_TRUE(started.empty());
        }
    }
}

TEST_F(DocumentsTest, BlankFormGetsTheTitlePastedOnItsFirstLineAndTheWordProcessorIsLeftOpen) {
    ship("InformFitxa.doc");
    p->main.ArxiuInformFitxa.click();
    EXPECT_EQ(platform::desktop().record.clipboard, "Mètodes de separació de mescles");
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0]->calls, (Calls{"open " + appFolder() + "Arxius_models/InformFitxa.doc", "visible", "selection",
                                        "goto 3 1", "paste"}));
    EXPECT_TRUE(started[0]->visible);
    EXPECT_EQ(p->main.WordApp, nullptr);  // released; the application stays open and visible
    EXPECT_NE(p->main.WordSelection, nullptr);
    EXPECT_TRUE(messages().empty());
}

TEST_F(DocumentsTest, BlankFormFailuresShowTheMessageOnceStopAndKeepTheTitleOnTheClipboard) {
    ship("InformFitxa.doc");
    const std::string open = "open " + appFolder() + "Arxius_models/InformFitxa.doc";
    const std::pair<const char*, Calls> cases[] = {
        {"open", {open}},
        {"visible", {open, "visible"}},
        {"selection", {open, "visible", "selection"}},
        {"goto", {open, "visible", "selection", "goto 3 1"}},
        {"paste", {open, "visible", "selection", "goto 3 1", "paste"}},
    };
    for (const auto& [failAt, calls] : cases) {
        SCOPED_TRACE(failAt);
        wordFailsAt = failAt;
        started.clear();
        platform::resetDesktop();
        p->main.ArxiuInformFitxa.click();
        EXPECT_EQ(firstLines(), Calls{"El procés requerit ha fallat"});
        EXPECT_EQ(secondLine(0), vesmora::ReportFailedText(appFolder() + "Arxius_models/InformFitxa.doc"));
        EXPECT_EQ(platform::desktop().record.clipboard, vesmora::kFormTitle);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0]->calls, calls);
    }
    wordInstalled = false;
    platform::resetDesktop();
    p->main.ArxiuInformFitxa.click();
    EXPECT_EQ(firstLines(), Calls{"El procés requerit ha fallat"});
    EXPECT_EQ(platform::desktop().record.clipboard, vesmora::kFormTitle);
}

// This system's word processor: each report command makes a new document from
// the shipped template in the user's documents folder and hands it to the desktop.
class ReportsOnThisSystem : public DocumentsTest {
protected:
    void SetUp() override {
        DocumentsTest::SetUp();
        platform::setAutomationFactory(nullptr);
        for (const char* name : {"InformExemSepara.doc", "InformFitxa.doc"}) {
            ASSERT_TRUE(
                QFile::copy(QString(BRIVANTO_SOURCE_DIR "/Arxius_models/") + name, QString("Arxius_models/") + name));
            templates[name] = bytesOf(QString("Arxius_models/") + name);
        }
    }
    static QByteArray bytesOf(const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    QString reports() const { return desktopHome.path(QString::fromUtf8("home/Documents/Mètodes de separació")); }
    QStringList made(const QString& pattern) const {
        return QDir(reports()).entryList({pattern}, QDir::Files, QDir::Name);
    }
    void afterTheCommand() { QCoreApplication::processEvents(); }
    void expectTemplatesUnchanged() {
        for (const auto& [name, bytes] : templates)
            EXPECT_EQ(bytesOf(QString("Arxius_models/") + QString::fromStdString(name)), bytes) << name;
    }

    testing_support::StandInDesktop desktopHome;
    std::map<std::string, QByteArray> templates;
};

TEST_F(ReportsOnThisSystem, ExampleOpensANewCopyOfItsTemplate) {
    p->main.ArxiuInformExem.click();
    EXPECT_TRUE(opened.empty());  // handed over once the command is over
    afterTheCommand();
    const QStringList files = made("InformExemSepara *.rtf");
    ASSERT_EQ(files.size(), 1);
    EXPECT_EQ(opened, Calls{QDir(reports()).filePath(files[0]).toStdString()});
    EXPECT_EQ(bytesOf(QDir(reports()).filePath(files[0])), templates["InformExemSepara.doc"]);
    EXPECT_TRUE(messages().empty());
    expectTemplatesUnchanged();
}

TEST_F(ReportsOnThisSystem, BlankFormTwiceMakesTwoFormsEachWithTheTitleOnItsFirstLine) {
    for (int i = 0; i < 2; ++i) {
        p->main.ArxiuInformFitxa.click();
        afterTheCommand();
    }
    const QStringList files = made("InformFitxa *.rtf");
    ASSERT_EQ(files.size(), 2);
    ASSERT_EQ(opened.size(), 2u);
    EXPECT_NE(opened[0], opened[1]);
    for (int i = 0; i < 2; ++i) {
        EXPECT_NE(std::find(opened.begin(), opened.end(), QDir(reports()).filePath(files[i]).toStdString()),
                  opened.end());
        const QByteArray form = bytesOf(QDir(reports()).filePath(files[i]));
        const QByteArray title = "{\\uc1 M\\u232?todes de separaci\\u243? de mescles}";
        ASSERT_TRUE(form.contains(title));
        // The template with the title inserted (after a delimiter the control word before it may need), nothing else
        // changed.
        const qsizetype at = form.indexOf(title);
        const QByteArray without = QByteArray(form).remove(at, title.size());
        const QByteArray withoutSpace = QByteArray(form).remove(at - 1, title.size() + 1);
        EXPECT_TRUE(without == templates["InformFitxa.doc"] ||
                    (form[at - 1] == ' ' && withoutSpace == templates["InformFitxa.doc"]));
    }
    EXPECT_EQ(platform::desktop().record.clipboard, "Mètodes de separació de mescles");
    EXPECT_TRUE(messages().empty());
    expectTemplatesUnchanged();
}

TEST_F(ReportsOnThisSystem, ADesktopThatCannotOpenTheReportShowsTheMessageAfterTheCommand) {
    openerWorks = false;
    p->main.ArxiuInformFitxa.click();
    EXPECT_TRUE(messages().empty());
    afterTheCommand();
    EXPECT_EQ(firstLines(), Calls{"El procés requerit ha fallat"});
    EXPECT_EQ(secondLine(0), vesmora::ReportNotOpenedText(reports().toStdString()));
    EXPECT_EQ(made("InformFitxa *.rtf").size(), 1);  // the pupil's new form stays
}

TEST_F(ReportsOnThisSystem, ADocumentsFolderThatCannotBeMadeShowsTheMessageAndOpensNothing) {
    testing_support::StandInDesktop::write(desktopHome.path("home/Documents"), "not a folder");
    p->main.ArxiuInformExem.click();
    p->main.ArxiuInformFitxa.click();
    afterTheCommand();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(firstLines(), (Calls{"El procés requerit ha fallat", "El procés requerit ha fallat"}));
    for (std::size_t k = 0; k < 2; ++k)
        EXPECT_EQ(secondLine(k), "No s'ha pogut desar l'informe a «" + reports().toStdString() +
                                     "»: una part del camí no és una carpeta. Cal treure o canviar de nom el que ocupa "
                                     "aquest lloc i tornar-ho a provar.");
    EXPECT_EQ(platform::desktop().record.clipboard, "Mètodes de separació de mescles");
    expectTemplatesUnchanged();
}

TEST_F(DocumentsTest, ALateRefusalOfAReportShowsTheMessage) {
    ship("InformExemSepara.doc");
    p->main.ArxiuInformExem.click();
    ASSERT_EQ(started.size(), 1u);
    ASSERT_TRUE(started[0]->showFailed);
    EXPECT_TRUE(messages().empty());
    started[0]->showFailed();
    EXPECT_EQ(firstLines(), Calls{"El procés requerit ha fallat"});
    EXPECT_EQ(secondLine(0), vesmora::ReportNotOpenedText(platform::newDocumentsFolder()));
}

}  // namespace
