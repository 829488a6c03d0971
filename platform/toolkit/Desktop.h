// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <functional>
#include <string>
#include <vector>

#include "Control.h"

namespace platform {

// Desktop services a program asks for: message boxes, the clipboard, the
// pointer shape and ending the program. The Qt binding installs the real ones;
// without it the requests are recorded, which is what tests look at.
struct Desktop {
    std::function<void(const std::string& text, const std::string& title)> messageBox;
    std::function<void()> clipboardClear;
    std::function<void(const std::string& text)> clipboardSetText;
    std::function<std::string()> clipboardText;
    std::function<void(Pointer)> setPointer;
    std::function<void()> quit;

    // What was asked while no real desktop was installed.
    struct Record {
        std::vector<std::string> messages;
        std::string clipboard;
        Pointer pointer = Pointer::Default;
        bool quitRequested = false;
    } record;
};

Desktop& desktop();
// Puts back the recording services and clears the record.
void resetDesktop();

void messageBox(const std::string& text, const std::string& title = "");
void clipboardClear();
void clipboardSetText(const std::string& text);
std::string clipboardText();
void setPointer(Pointer p);
void quitProgram();

}  // namespace platform
