// SPDX-License-Identifier: GPL-3.0-or-later
#include "Desktop.h"

namespace platform {

namespace {

void installRecorders(Desktop& d) {
    d.record = {};
    d.messageBox = [&d](const std::string& text, const std::string&) { d.record.messages.push_back(text); };
    d.clipboardClear = [&d] { d.record.clipboard.clear(); };
    d.clipboardSetText = [&d](const std::string& text) { d.record.clipboard = text; };
    d.clipboardText = [&d] { return d.record.clipboard; };
    d.setPointer = [&d](Pointer p) { d.record.pointer = p; };
    d.quit = [&d] { d.record.quitRequested = true; };
}

}  // namespace

Desktop& desktop() {
    static Desktop d = [] {
        Desktop made;
        return made;
    }();
    static bool ready = false;
    if (!ready) {
        ready = true;
        installRecorders(d);
    }
    return d;
}

void resetDesktop() { installRecorders(desktop()); }

void messageBox(const std::string& text, const std::string& title) { desktop().messageBox(text, title); }
void clipboardClear() { desktop().clipboardClear(); }
void clipboardSetText(const std::string& text) { desktop().clipboardSetText(text); }
std::string clipboardText() { return desktop().clipboardText(); }
void setPointer(Pointer p) { desktop().setPointer(p); }
void quitProgram() { desktop().quit(); }

}  // namespace platform
