// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/toolkit/TextBox.h"
#include "platform/toolkit/Window.h"

namespace vesmora {

// The help window "Ajuda": a tall, narrow window at the right of the screen
// with one scrolling text box holding the help text.
class frmAjuda : public platform::Window {
public:
    frmAjuda();

    platform::TextBox& txtAjuda;
};

// The help text: one section per menu of the main window, one entry per command.
const std::string& HelpText();

// Places the window and its text box for the screen scale `s`.
void frmAjuda_Load(frmAjuda& w, float s);

// "Ajuda": loads the help window, shows it beside the main window and brings it to the front.
void mnuAjuda_Click(frmAjuda& w);

}  // namespace vesmora
