// SPDX-License-Identifier: GPL-3.0-or-later
#include "FailureText.h"

#include <cerrno>

#include "platform/system/Reasons.h"

namespace vesmora {

namespace {

std::string quoted(const std::string& path) { return "«" + path + "»"; }

// The extension with its dot, or an empty string. A dot before the last slash belongs to a folder:
// "a.b/notes" gives nothing, while "a.b/T_Separa.pdf" gives ".pdf".
std::string extensionOf(const std::string& path) {
    const auto slash = path.find_last_of('/');
    const auto dot = path.find_last_of('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return {};
    return path.substr(dot);
}

// A plain pointer, so the text to its left in a concatenation must already be a std::string.
const char* const kReinstall = "Cal que el professorat torni a instal·lar el programa.";

}  // namespace

// `code` is an errno value. Causes with the same remedy share a case: no space or quota left, no
// permission or a read-only disk, and something else occupying the path. Any other value, 0
// included, gets the general advice to retry.
std::string WriteAdvice(int code) {
    switch (code) {
        case ENOSPC:
        case EDQUOT: return "Cal alliberar espai al disc i tornar-ho a provar.";
        case EACCES:
        case EPERM:
        case EROFS: return "Cal que el professorat hi doni permís d'escriptura o triï una altra carpeta de documents.";
        case EISDIR:
        case ENOTDIR:
        case EEXIST: return "Cal treure o canviar de nom el que ocupa aquest lloc i tornar-ho a provar.";
        default: return "Cal tornar-ho a provar i, si torna a fallar, avisar el professorat.";
    }
}

std::string MissingDocumentText(const std::string& path) {
    return "No s'ha trobat el fitxer " + quoted(path) + ". " + kReinstall;
}

std::string NotOpenedText(const std::string& path) {
    const std::string extension = extensionOf(path);
    // A name without an extension gets the general wording, which avoids empty quotation marks in
    // the message.
    return "Cap aplicació de l'ordinador no ha obert " + quoted(path) + ". Cal instal·lar-ne una que obri " +
           (extension.empty() ? std::string("aquest tipus de fitxer") : "els fitxers " + quoted(extension)) + ".";
}

// The reason and the advice both come from error.code, so they describe the same failure.
std::string NotesNotMadeText(const platform::FileError& error) {
    return "No s'han pogut preparar les notes a " + quoted(error.path) + ": " + platform::reasonText(error.code) +
           ". " + WriteAdvice(error.code);
}

std::string TemplateNotReadText(const platform::FileError& error) {
    // The template is a shipped file that is only read here, so the remedy is reinstalling, not
    // WriteAdvice, whose remedies concern writing.
    return "No s'ha pogut llegir la plantilla " + quoted(error.path) + ": " + platform::reasonText(error.code) + ". " +
           kReinstall;
}

std::string ReportNotWrittenText(const platform::FileError& error) {
    return "No s'ha pogut desar l'informe a " + quoted(error.path) + ": " + platform::reasonText(error.code) + ". " +
           WriteAdvice(error.code);
}

// By this point the report is already saved, so the message names its folder and asks only for an
// application to open it.
std::string ReportNotOpenedText(const std::string& folder) {
    return "Cap aplicació de l'ordinador no ha obert l'informe desat a " + quoted(folder) +
           ". Cal instal·lar un processador de textos, com ara el LibreOffice Writer.";
}

std::string NoWordProcessorText() {
    return "No hi ha cap processador de textos per fer l'informe. Cal instal·lar-ne un, com ara el LibreOffice Writer.";
}

std::string ReportFailedText(const std::string& templatePath) {
    return "El processador de textos no ha pogut fer l'informe a partir de " + quoted(templatePath) +
           ". Cal tornar-ho a provar i, si torna a fallar, avisar el professorat.";
}

}  // namespace vesmora
