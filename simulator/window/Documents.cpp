// SPDX-License-Identifier: GPL-3.0-or-later
#include "Documents.h"

#include <cerrno>

#include "FailureText.h"
#include "Separacio.h"
#include "platform/system/PathSeparator.h"
#include "platform/system/Programs.h"
#include "platform/system/UserFiles.h"
#include "platform/system/WordProcessor.h"
#include "platform/toolkit/Desktop.h"
#include "simulator/core/Module.h"

namespace vesmora {

namespace {

// The message's first line, and on the second what failed and what to do.
void ShowProcessFailure(const std::string& detail) { platform::messageBox(kProcessFailed + "\n" + detail); }

// Opens a document by its path; when it is not there, or later when no
// application took it, says so.
void OpenDocumentAt(const std::string& path, const std::string& shownPath) {
    if (!platform::openDocument(path, [shownPath] { ShowProcessFailure(NotOpenedText(shownPath)); }))
        ShowProcessFailure(MissingDocumentText(shownPath));
}

// Why the word processor could not make the report from `templatePath`.
std::string ReportFailure(const platform::WordApplication& app, const std::string& templatePath) {
    using Step = platform::WordApplication::Failure::Step;
    const platform::WordApplication::Failure failure = app.lastFailure();
    switch (failure.step) {
        case Step::ReadDocument: return TemplateNotReadText(failure.error);
        case Step::WriteDocument: return ReportNotWrittenText(failure.error);
        case Step::Unknown: break;
    }
    return ReportFailedText(templatePath);
}

// Starts (or reaches) the word processor into WordApp, opens the template of
// the shipped folder by its full path and shows the application. A refusal
// that comes only after the command is over shows the message then. On
// failure `detail` says what failed.
bool OpenReport(Separacio& f, const std::string& fileName, std::string& detail) {
    const std::string templatePath = AppFolder() + ModelsPath(fileName);
    f.WordApp = platform::createAutomationObject(platform::kWordApplicationId);
    if (!f.WordApp) {
        detail = NoWordProcessorText();
        return false;
    }
    f.WordApp->setShowFailed([] { ShowProcessFailure(ReportNotOpenedText(platform::newDocumentsFolder())); });
    if (!f.WordApp->openDocument(templatePath) || !f.WordApp->setVisible(true)) {
        detail = ReportFailure(*f.WordApp, templatePath);
        return false;
    }
    return true;
}

bool FillBlankForm(Separacio& f, std::string& detail) {
    platform::clipboardClear();
    platform::clipboardSetText(kFormTitle);
    if (!OpenReport(f, kBlankReport, detail)) return false;
    const std::string templatePath = AppFolder() + ModelsPath(kBlankReport);
    f.WordSelection = f.WordApp->selection();
    if (!f.WordSelection || !f.WordSelection->goTo(platform::kGoToLine, 1) || !f.WordSelection->paste()) {
        detail = ReportFailure(*f.WordApp, templatePath);
        return false;
    }
    // The word processor stays open and visible for the pupil.
    f.WordApp.reset();
    return true;
}

}  // namespace

std::string ModelsPath(const std::string& fileName) { return platform::joinPath(kModelsFolder, fileName); }

void OpenModelsDocument(const std::string& fileName) {
    OpenDocumentAt(ModelsPath(fileName), AppFolder() + ModelsPath(fileName));
}

void ArxiuText_Click() {
    platform::clipboardClear();
    platform::clipboardSetText("");
    // The pupil's own notes, started from the shipped file the first time.
    const std::string shipped = AppFolder() + ModelsPath(kNotesFile);
    std::string notes;
    platform::FileError error;
    if (!platform::userCopyOf(kNotesFile, shipped, notes, &error)) {
        ShowProcessFailure(error.path == shipped ? MissingDocumentText(shipped) : NotesNotMadeText(error));
        return;
    }
    OpenDocumentAt(notes, notes);
}

void ArxiuInformExem_Click(Separacio& f) {
    std::string detail;
    if (!OpenReport(f, kExampleReport, detail)) ShowProcessFailure(detail);
}

void ArxiuInformFitxa_Click(Separacio& f) {
    std::string detail;
    if (!FillBlankForm(f, detail)) ShowProcessFailure(detail);
}

void FinPre_Click() { OpenModelsDocument(kPresentation); }
void FinTeo_Click() { OpenModelsDocument(kTheory); }
void FinProp_Click() { OpenModelsDocument(kProposals); }
void FinGuia_Click() { OpenModelsDocument(kGuide); }

}  // namespace vesmora
