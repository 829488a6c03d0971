// SPDX-License-Identifier: GPL-3.0-or-later
// The one place stb_truetype's implementation is compiled (its own warnings
// are switched off for this file by the build).
#define STB_TRUETYPE_IMPLEMENTATION
#include <stb/stb_truetype.h>
