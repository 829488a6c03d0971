// SPDX-License-Identifier: GPL-3.0-or-later
#include "StartFailure.h"

#include <cerrno>

#include "platform/system/Programs.h"
#include "platform/system/Reasons.h"

namespace lumaret {

// Words the reason for a failed start by checking the program file afresh after the attempt. A
// problem found with the file wins over systemError, which is used only when the check finds none.
std::string StartFailureText(const std::string& simulatorPath, const std::string& systemError) {
    // A path that does not begin with '/' is appended to currentFolder() as it is, with no
    // separator put between them.
    const std::string path =
        !simulatorPath.empty() && simulatorPath[0] == '/' ? simulatorPath : platform::currentFolder() + simulatorPath;
    const std::string program = "No s'ha pogut iniciar el simulador «" + path + "»: ";
    switch (const int problem = platform::programFileProblem(path)) {
        case ENOENT: return program + "no existeix. Cal que el professorat torni a instal·lar el programa.";
        case EISDIR:
            return program + "hi ha una carpeta en el seu lloc. Cal que el professorat torni a instal·lar el programa.";
        case EACCES:
            return program +
                   "no té permís d'execució. Cal que el professorat li doni aquest permís o torni a instal·lar el "
                   "programa.";
        // The check found nothing wrong with the file, so the system's text is the only clue, and
        // it may be empty.
        case 0:
            return program + (systemError.empty() ? std::string("el sistema no n'ha dit el motiu") : systemError) +
                   ". Cal tornar-ho a provar i, si torna a fallar, avisar el professorat.";
        default:
            return program + platform::reasonText(problem) +
                   ". Cal tornar-ho a provar i, si torna a fallar, avisar el professorat.";
    }
}

}  // namespace lumaret
