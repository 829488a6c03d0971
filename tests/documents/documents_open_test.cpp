// SPDX-License-Identifier: GPL-3.0-or-later
// The notes file and the four documents of the window menu: opened with the
// desktop's application, the documents by their relative paths and the notes
// as the pupil's own copy in their data folder; the failure message otherwise,
// its second line naming the file and what to do.
#include "documents_support.h"
#include "simulator/window/Documents.h"
#include "simulator/window/FailureText.h"

namespace {

using testing_support::DocumentsTest;

struct ShellCase {
    const char* item;
    const char* file;
};

const ShellCase kShellCases[] = {
    {"ArxiuText", "Dades.txt"},  {"FinPre", "T_Separa.pps"},  {"FinTeo", "T_Separa.pdf"},
    {"FinProp", "P_Separa.pdf"}, {"FinGuia", "G_Separa.pdf"},
};

platform::MenuItem& item(vesmora::Program& p, const char* name) {
    platform::MenuItem* m = p.main.findMenu(name);
    EXPECT_NE(m, nullptr) << name;
    return *m;
}

TEST_F(DocumentsTest, EachDocumentOpensByItsRelativePathWithoutAMessage) {
    for (const ShellCase& c : kShellCases) {
        ship(c.file);
        opened.clear();
        platform::MenuItem& m = item(*p, c.item);
        EXPECT_TRUE(m.enabled()) << c.item;
        m.click();
        ASSERT_EQ(opened.size(), 1u) << c.item;
        EXPECT_EQ(opened[0], c.file == std::string("Dades.txt") ? notesPath() : std::string("Arxius_models/") + c.file);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(DocumentsTest, AMissingDocumentShowsTheFailureMessageAndTouchesNothingElse) {
    const bool timerBefore = p->main.tmrRellotge.enabled();
    for (const ShellCase& c : kShellCases) {
        platform::resetDesktop();
        item(*p, c.item).click();
        ASSERT_EQ(messages().size(), 1u) << c.item;
        EXPECT_EQ(messages()[0], "El procés requerit ha fallat\n" +
                                     vesmora::MissingDocumentText(appFolder() + "Arxius_models/" + c.file));
    }
    EXPECT_TRUE(opened.empty());  // the opener is never asked for a file that is not there
    EXPECT_EQ(p->main.tmrRellotge.enabled(), timerBefore);
}

TEST_F(DocumentsTest, ADesktopWithoutAnApplicationForTheTypeShowsTheFailureMessage) {
    openerWorks = false;
    for (const ShellCase& c : kShellCases) {
        ship(c.file);
        platform::resetDesktop();
        item(*p, c.item).click();
        ASSERT_EQ(messages().size(), 1u) << c.item;
        const std::string shown =
            c.file == std::string("Dades.txt") ? notesPath() : appFolder() + "Arxius_models/" + c.file;
        EXPECT_EQ(firstLines(), std::vector<std::string>{vesmora::kProcessFailed}) << c.item;
        EXPECT_EQ(secondLine(0), vesmora::NotOpenedText(shown)) << c.item;
    }
    EXPECT_EQ(opened.size(), std::size(kShellCases));
}

TEST_F(DocumentsTest, ARefusalThatComesLaterShowsTheMessageThenAndTheSimulationGoesOnMeanwhile) {
    openerWorks = false;
    openerAnswersLater = true;
    ship("P_Separa.pdf");
    p->main.solidItem(1).click();
    p->main.MesclaDSolid.click();
    p->main.FinProp.click();
    EXPECT_TRUE(messages().empty());
    const float blockBefore = p->main.BlockY;
    p->main.tmrRellotge.fire();  // the block goes on falling while the opener works
    EXPECT_NE(p->main.BlockY, blockBefore);
    ASSERT_EQ(lateAnswers.size(), 1u);
    lateAnswers[0]();
    EXPECT_EQ(firstLines(), std::vector<std::string>{"El procés requerit ha fallat"});
    EXPECT_EQ(secondLine(0), "Cap aplicació de l'ordinador no ha obert «" + appFolder() +
                                 "Arxius_models/P_Separa.pdf». Cal instal·lar-ne una que obri els fitxers «.pdf».");
}

TEST_F(DocumentsTest, NotesEmptyTheClipboardWhetherOrNotTheFileOpens) {
    platform::desktop().record.clipboard = "texte anterior";
    p->main.ArxiuText.click();
    EXPECT_EQ(platform::desktop().record.clipboard, "");
    EXPECT_EQ(messages().size(), 1u);

    ship("Dades.txt");
    platform::desktop().record.clipboard = "texte anterior";
    p->main.ArxiuText.click();
    EXPECT_EQ(platform::desktop().record.clipboard, "");
    EXPECT_EQ(messages().size(), 1u);
    EXPECT_EQ(opened, std::vector<std::string>{notesPath()});
}

// The notes are the pupil's: copied from the shipped file the first time,
// then kept as the pupil saved them; notes kept under an earlier id are
// carried over once; a data folder that cannot be had says where and why.
TEST_F(DocumentsTest, TheNotesAreThePupilsOwnCopyKeptFromThenOn) {
    ship("Dades.txt");
    p->main.ArxiuText.click();
    QFile notes(QString::fromStdString(notesPath()));
    ASSERT_TRUE(notes.open(QIODevice::ReadWrite));
    EXPECT_EQ(notes.readAll(), QByteArray("x"));
    notes.write(" i les notes de l'alumne");
    notes.close();
    p->main.ArxiuText.click();
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("x i les notes de l'alumne"));
    EXPECT_EQ(opened, (std::vector<std::string>{notesPath(), notesPath()}));
    EXPECT_TRUE(messages().empty());
}

TEST_F(DocumentsTest, NotesOfAnEarlierIdAreCarriedOverOnce) {
    ship("Dades.txt");
    ASSERT_TRUE(QDir().mkpath(QString::fromStdString(dataFolder() + "/brivanto")));
    QFile earlier(QString::fromStdString(dataFolder() + "/brivanto/Dades.txt"));
    ASSERT_TRUE(earlier.open(QIODevice::WriteOnly));
    earlier.write("notes d'abans");
    earlier.close();
    p->main.ArxiuText.click();
    QFile notes(QString::fromStdString(notesPath()));
    ASSERT_TRUE(notes.open(QIODevice::ReadOnly));
    EXPECT_EQ(notes.readAll(), QByteArray("notes d'abans"));
    EXPECT_TRUE(messages().empty());
}

TEST_F(DocumentsTest, ADataFolderThatCannotBeHadSaysWhereAndWhy) {
    ship("Dades.txt");
    const std::string blocked = dataFolder() + "/" + platform::identity::kId;
    QFile inTheWay(QString::fromStdString(blocked));
    ASSERT_TRUE(inTheWay.open(QIODevice::WriteOnly));
    inTheWay.close();
    p->main.ArxiuText.click();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(firstLines(), std::vector<std::string>{vesmora::kProcessFailed});
    EXPECT_EQ(secondLine(0),
              "No s'han pogut preparar les notes a «" + blocked +
                  "»: una part del camí no és una carpeta. Cal treure o canviar de nom el que ocupa aquest "
                  "lloc i tornar-ho a provar.");
}

TEST_F(DocumentsTest, StartedFromAnotherFolderTheDocumentsAreNotFound) {
    ship("T_Separa.pdf");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    p->main.FinTeo.click();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(firstLines(), std::vector<std::string>{"El procés requerit ha fallat"});
    EXPECT_NE(secondLine(0).find("/Arxius_models/T_Separa.pdf»"), std::string::npos) << secondLine(0);
}

TEST_F(DocumentsTest, SortirEndsTheProgramWithoutAsking) {
    p->main.ArxiuSortir.click();
    EXPECT_TRUE(platform::desktop().record.quitRequested);
    EXPECT_TRUE(messages().empty());
}

TEST(DocumentsPaths, AreTheFixedNamesJoinedWithThisSystemsSeparator) {
    EXPECT_EQ(vesmora::ModelsPath("Dades.txt"), "Arxius_models/Dades.txt");
    EXPECT_EQ(vesmora::ModelsPath(vesmora::kExampleReport), "Arxius_models/InformExemSepara.doc");
    EXPECT_EQ(vesmora::ModelsPath(vesmora::kBlankReport), "Arxius_models/InformFitxa.doc");
}

}  // namespace
