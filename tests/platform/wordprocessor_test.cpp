// The word processor of this system: templates reach the desktop's
// application through the document opener.
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/system/FakeWordProcessor.h"
#include "platform/system/Programs.h"
#include "platform/system/WordProcessor.h"

namespace {

using namespace platform;

class WordProcessorTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir.isValid());
        setDocumentOpener([this](const std::string& path) {
            opened.push_back(path);
            return openerWorks;
        });
        QFile f(dir.filePath("Informe.doc"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("{\\rtf1 }");
        file = dir.filePath("Informe.doc").toStdString();
    }
    void TearDown() override {
        setDocumentOpener(nullptr);
        setAutomationFactory(nullptr);
    }
    QTemporaryDir dir;
    std::string file;
    std::vector<std::string> opened;
    bool openerWorks = true;
};

TEST_F(WordProcessorTest, OnlyTheWordProcessorsIdentifierMakesAnObject) {
    EXPECT_NE(createAutomationObject("Word.Application"), nullptr);
    EXPECT_EQ(createAutomationObject("Excel.Application"), nullptr);
    EXPECT_EQ(createAutomationObject(""), nullptr);
}

TEST_F(WordProcessorTest, AnOpenedDocumentReachesTheDesktopWhenTheApplicationIsShown) {
    auto app = createAutomationObject(kWordApplicationId);
    ASSERT_TRUE(app->openDocument(file));
    EXPECT_TRUE(opened.empty());
    EXPECT_TRUE(app->setVisible(true));
    EXPECT_EQ(opened, std::vector<std::string>{file});
    // Shown already, a second document goes to the desktop at once.
    ASSERT_TRUE(app->openDocument(file));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_TRUE(app->setVisible(true));
    EXPECT_EQ(opened.size(), 2u);
}

TEST_F(WordProcessorTest, AMissingFileOrARefusingDesktopIsAFailure) {
    auto app = createAutomationObject(kWordApplicationId);
    EXPECT_FALSE(app->openDocument(dir.filePath("Cap.doc").toStdString()));
    EXPECT_TRUE(app->setVisible(true));  // nothing to show
    EXPECT_TRUE(opened.empty());
    openerWorks = false;
    auto other = createAutomationObject(kWordApplicationId);
    ASSERT_TRUE(other->openDocument(file));
    EXPECT_FALSE(other->setVisible(true));
}

TEST_F(WordProcessorTest, TheSelectionGoesToTheFirstLineOnlyAndCannotPaste) {
    auto app = createAutomationObject(kWordApplicationId);
    auto sel = app->selection();
    ASSERT_NE(sel, nullptr);
    EXPECT_TRUE(sel->goTo(kGoToLine, 1));
    EXPECT_FALSE(sel->goTo(kGoToLine, 2));
    EXPECT_FALSE(sel->goTo(1, 1));
    EXPECT_FALSE(sel->paste());
}

TEST_F(WordProcessorTest, AReplacedFactoryIsUsedUntilItIsPutBack) {
    auto fake = std::make_shared<FakeWordProcessor>();
    std::vector<std::string> asked;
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
    std::shared_ptr<WordSelection> sel;
    {
        auto fake = std::make_shared<FakeWordProcessor>();
        sel = fake->selection();
    }
    EXPECT_TRUE(sel->goTo(kGoToLine, 1));
    EXPECT_TRUE(sel->paste());
}

}  // namespace
