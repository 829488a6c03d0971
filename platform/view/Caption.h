// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/toolkit/Control.h"

namespace platform::view {

// A caption as the control shows it in its font: the symbol font's "n" is
// its black square, drawn by the free fonts that stand in for it.
std::string shownCaption(const Font& font, const std::string& caption);

// A caption with "&" before its access letter as it reads: "A&juda" reads
// "Ajuda", "&&" is one "&".
std::string withoutAccessMarks(const std::string& caption);

}  // namespace platform::view
