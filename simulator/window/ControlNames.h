// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// What the keyboard and assistive technology need of the main window and of
// the help window: the names of the controls whose caption does not name them
// (scroll bars, boxes, the chronometer's start button), descriptions, the Tab
// order of the buttons and scroll bars in the order an experiment uses them,
// and F1 for "Ajuda".
void DescribeControls(Separacio& f);

}  // namespace vesmora
