// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace lumaret {

class Models;

// Multiplies the title window's layout by the screen scale `s` and picks the
// panel pictures drawn for it.
void ScaleTitleLayout(Models& w, float s);

}  // namespace lumaret
