// The two report commands and the word processor they drive.
#include "documents_support.h"
#include "platform/system/WordProcessor.h"
#include "simulator/window/Documents.h"

namespace {

using testing_support::DocumentsTest;
using Calls = std::vector<std::string>;

// The click has to ask the automation factory for exactly one object, by name, and that recorder
// then logs each step. The comparison covers the whole log, so an extra step, a missing one or a
// changed order fails the test.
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

// Nothing empties the recorders between the clicks, so index 0 belongs to the first click and
// index 1 to the second. Each must hold its own two calls, which shows that the second click
// starts a new object rather than reusing the first.
TEST_F(DocumentsTest, ExampleTwiceOpensTheTemplateAgainAndKeepsTheLastObject) {
    ship("InformExemSepara.doc");
    p->main.ArxiuInformExem.click();
    p->main.ArxiuInformExem.click();
    ASSERT_EQ(started.size(), 2u);
    for (auto& app : started) EXPECT_EQ(app->calls.size(), 2u);
    EXPECT_EQ(p->main.WordApp, started[1]);
    EXPECT_TRUE(messages().empty());
}

// One row of the failure table. An empty failAt means the recorder is not told to refuse a step,
// so those rows fail through installed or shipped instead. The calls are compared only when
// installed is true, because otherwise there is no recorder to ask.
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
        if (c.shipped) ship("InformExemSepara.doc");
        else QFile::remove("Arxius_models/InformExemSepara.doc");
        wordInstalled = c.installed;
        wordFailsAt = c.failAt;
        started.clear();
        platform::resetDesktop();
        p->main.ArxiuInformExem.click();
        EXPECT_EQ(messages(), Calls{"El procés requerit ha fallat"});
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
        EXPECT_EQ(messages(), Calls{"El procés requerit ha fallat"});
        EXPECT_EQ(platform::desktop().record.clipboard, vesmora::kFormTitle);
        ASSERT_EQ(started.size(), 1u);
        EXPECT_EQ(started[0]->calls, calls);
    }
    wordInstalled = false;
    platform::resetDesktop();
    p->main.ArxiuInformFitxa.click();
    EXPECT_EQ(messages(), Calls{"El procés requerit ha fallat"});
    EXPECT_EQ(platform::desktop().record.clipboard, vesmora::kFormTitle);
}

// With this system's own word processor the templates open through the
// desktop; the title cannot be pasted into an application not driven from
// here, so the form opens, the title waits on the clipboard and the message says so.
TEST_F(DocumentsTest, ThisSystemsWordProcessorOpensTheTemplatesThroughTheDesktop) {
    platform::setAutomationFactory(nullptr);
    ship("InformExemSepara.doc");
    ship("InformFitxa.doc");
    p->main.ArxiuInformExem.click();
    EXPECT_TRUE(messages().empty());
    p->main.ArxiuInformFitxa.click();
    EXPECT_EQ(opened, (Calls{appFolder() + "Arxius_models/InformExemSepara.doc",
                             appFolder() + "Arxius_models/InformFitxa.doc"}));
    EXPECT_EQ(messages(), Calls{"El procés requerit ha fallat"});
    EXPECT_EQ(platform::desktop().record.clipboard, "Mètodes de separació de mescles");
}

}  // namespace
