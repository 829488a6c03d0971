#include "Documents.h"

#include "Separacio.h"
#include "platform/model/Desktop.h"
#include "platform/system/PathSeparator.h"
#include "platform/system/Programs.h"
#include "platform/system/WordProcessor.h"
#include "simulator/core/Module.h"

namespace vesmora {

namespace {

void ShowProcessFailure() { platform::messageBox(kProcessFailed); }

// Starts (or reaches) the word processor into WordApp, opens the template of
// the shipped folder by its full path and shows the application. A refusal
// that comes only after the command is over shows the message then.
bool OpenReport(Separacio& f, const std::string& fileName) {
    f.WordApp = platform::createAutomationObject(platform::kWordApplicationId);
    if (!f.WordApp) return false;
    f.WordApp->setShowFailed(ShowProcessFailure);
    if (!f.WordApp->openDocument(AppFolder() + ModelsPath(fileName))) return false;
    return f.WordApp->setVisible(true);
}

bool FillBlankForm(Separacio& f) {
    platform::clipboardClear();
    platform::clipboardSetText(kFormTitle);
    if (!OpenReport(f, kBlankReport)) return false;
    f.WordSelection = f.WordApp->selection();
    if (!f.WordSelection) return false;
    if (!f.WordSelection->goTo(platform::kGoToLine, 1)) return false;
    if (!f.WordSelection->paste()) return false;
    // The word processor stays open and visible for the pupil.
    f.WordApp.reset();
    return true;
}

}  // namespace

std::string ModelsPath(const std::string& fileName) { return platform::joinPath(kModelsFolder, fileName); }

void OpenModelsDocument(const std::string& fileName) {
    if (!platform::openDocument(ModelsPath(fileName), ShowProcessFailure)) ShowProcessFailure();
}

void ArxiuText_Click() {
    platform::clipboardClear();
    platform::clipboardSetText("");
    OpenModelsDocument(kNotesFile);
}

void ArxiuInformExem_Click(Separacio& f) {
    if (!OpenReport(f, kExampleReport)) ShowProcessFailure();
}

void ArxiuInformFitxa_Click(Separacio& f) {
    if (!FillBlankForm(f)) ShowProcessFailure();
}

void FinPre_Click() { OpenModelsDocument(kPresentation); }
void FinTeo_Click() { OpenModelsDocument(kTheory); }
void FinProp_Click() { OpenModelsDocument(kProposals); }
void FinGuia_Click() { OpenModelsDocument(kGuide); }

}  // namespace vesmora
