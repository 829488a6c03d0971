// SPDX-License-Identifier: GPL-3.0-or-later
#include "Reasons.h"

#include <cerrno>
#include <cstring>

namespace platform {

// Turns an errno value into a Catalan phrase with a single switch; codes that come to the same
// thing for the user, such as ENOSPC and EDQUOT, share one text.
std::string reasonText(int code) {
    switch (code) {
        case ENOENT: return "no existeix";
        case ENOSPC:
        case EDQUOT: return "el disc és ple";
        case EACCES:
        case EPERM: return "no hi ha permís per fer-ho";
        case EROFS: return "el disc només és de lectura";
        case EISDIR: return "hi ha una carpeta en el seu lloc";
        case ENOTDIR: return "una part del camí no és una carpeta";
        case EEXIST: return "ja hi ha un fitxer amb aquest nom";
        case EFBIG: return "és massa gran";
        case ENOEXEC: return "no és un programa que aquest ordinador pugui executar";
        case EIO: return "el disc ha donat un error de lectura o escriptura";
        // The std::string return value copies strerror's text, whose buffer a later call may
        // overwrite.
        default: return std::strerror(code);
    }
}

}  // namespace platform
