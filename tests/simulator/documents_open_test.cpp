// The notes file and the four documents of the window menu: opened with the
// desktop's application by their relative paths, the failure message otherwise.
#include "documents_support.h"
#include "simulator/window/Documents.h"

namespace {

using testing_support::DocumentsTest;

// The item is the control name that findMenu looks up, not the caption. The file is a bare name:
// the tests put "Arxius_models/" in front of it where they need a path.
struct ShellCase {
    const char* item;
    const char* file;
};

const ShellCase kShellCases[] = {
    {"ArxiuText", "Dades.txt"},    {"FinPre", "T_Separa.pps"},  {"FinTeo", "T_Separa.pdf"},
    {"FinProp", "P_Separa.pdf"},   {"FinGuia", "G_Separa.pdf"},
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
        EXPECT_EQ(opened[0], std::string("Arxius_models/") + c.file);
    }
    EXPECT_TRUE(messages().empty());
}

TEST_F(DocumentsTest, AMissingDocumentShowsTheFailureMessageAndTouchesNothingElse) {
    const bool timerBefore = p->main.tmrRellotge.enabled();
    for (const ShellCase& c : kShellCases) {
        platform::resetDesktop();
        item(*p, c.item).click();
        ASSERT_EQ(messages().size(), 1u) << c.item;
        EXPECT_EQ(messages()[0], "El procés requerit ha fallat");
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
        EXPECT_EQ(messages()[0], vesmora::kProcessFailed);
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
    EXPECT_EQ(messages(), std::vector<std::string>{"El procés requerit ha fallat"});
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
    EXPECT_EQ(opened, std::vector<std::string>{"Arxius_models/Dades.txt"});
}

TEST_F(DocumentsTest, StartedFromAnotherFolderTheDocumentsAreNotFound) {
    ship("T_Separa.pdf");
    QTemporaryDir elsewhere;
    ASSERT_TRUE(QDir::setCurrent(elsewhere.path()));
    p->main.FinTeo.click();
    EXPECT_TRUE(opened.empty());
    EXPECT_EQ(messages(), std::vector<std::string>{"El procés requerit ha fallat"});
}

TEST_F(DocumentsTest, SortirEndsTheProgramWithoutAsking) {
    p->main.ArxiuSortir.click();
    EXPECT_TRUE(platform::desktop().record.quitRequested);
    EXPECT_TRUE(messages().empty());
}

// Needs no window or fixture: the joined names are compared with literals, so a changed constant
// or separator shows up here.
TEST(DocumentsPaths, AreTheFixedNamesJoinedWithThisSystemsSeparator) {
    EXPECT_EQ(vesmora::ModelsPath("Dades.txt"), "Arxius_models/Dades.txt");
    EXPECT_EQ(vesmora::ModelsPath(vesmora::kExampleReport), "Arxius_models/InformExemSepara.doc");
    EXPECT_EQ(vesmora::ModelsPath(vesmora::kBlankReport), "Arxius_models/InformFitxa.doc");
}

}  // namespace
