// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/toolkit/Button.h"
#include "platform/toolkit/Control.h"

namespace platform::view {

// A caption as the control shows it in its font: the symbol font's "n" is
// its black square, drawn by the free fonts that stand in for it.
std::string shownCaption(const Font& font, const std::string& caption);

// A caption with "&" before its access letter as it reads: "A&juda" reads
// "Ajuda", "&&" is one "&".
std::string withoutAccessMarks(const std::string& caption);

// The character a front end that draws text shows for a caption-less
// button's symbol: a triangle to start, a square to stop; empty for none.
std::string symbolText(ButtonSymbol symbol);

}  // namespace platform::view
