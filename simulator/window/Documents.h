// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace vesmora {

class Separacio;

// The shipped folder of documents, relative to the current folder.
inline const std::string kModelsFolder = "Arxius_models";

// The documents, by their fixed file names.
inline const std::string kNotesFile = "Dades.txt";
inline const std::string kExampleReport = "InformExemSepara.doc";
inline const std::string kBlankReport = "InformFitxa.doc";
inline const std::string kPresentation = "T_Separa.pps";
inline const std::string kTheory = "T_Separa.pdf";
inline const std::string kProposals = "P_Separa.pdf";
inline const std::string kGuide = "G_Separa.pdf";

// What a document or report that could not be opened shows, on the first
// line of the message; the second says what failed and what can be done.
inline const std::string kProcessFailed = "El procés requerit ha fallat";
// The title the blank form gets on its first line.
inline const std::string kFormTitle = "Mètodes de separació de mescles";

// "Arxius_models" and a file name, joined with this system's separator.
std::string ModelsPath(const std::string& fileName);

// Opens a shipped document with the application registered for its type;
// when that fails, at once or when the desktop's opener reports it, shows the
// failure message.
void OpenModelsDocument(const std::string& fileName);

// "Document de text": empties the clipboard and opens the pupil's notes file,
// kNotesFile in the user's data folder, started from the shipped one the
// first time (platform::userCopyOf).
void ArxiuText_Click();
// "Exemple": the example report in the word processor (on this system a new
// document made from the template in the user's documents folder).
void ArxiuInformExem_Click(Separacio& f);
// "Fitxa per emplenar": the blank form in the word processor (a new document
// made from the template), its title pasted on the first line.
void ArxiuInformFitxa_Click(Separacio& f);
// The four documents of the window menu.
void FinPre_Click();
void FinTeo_Click();
void FinProp_Click();
void FinGuia_Click();

}  // namespace vesmora
