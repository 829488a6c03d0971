// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The menu "Experiments" of the desktop and the page, after the main window's
// own menus (which stay as they are): the nine work proposals opened ready or
// as a demonstration, the demonstration's commands, opening a file, and
// saving what the pupil did since the last clean start as an experiment file. The headless runners
// have no such menu: their dumps stay those of the program's own window.
#include <functional>
#include <memory>
#include <string>

#include "DemoWindow.h"
#include "Demonstration.h"
#include "Recorder.h"

namespace vesmora {

class Program;

class ExperimentsMenu {
public:
    // Called with the path of each experiment file saved (the page offers it
    // as a download); without it a message says where it is.
    using Saved = std::function<void(const std::string& path)>;

    // What only the page has: opening a file the pupil picks, and copying a
    // link that holds the experiment (its text given to it).
    struct PageCommands {
        std::function<void()> openFile;
        std::function<void(const std::string& text)> copyLink;
    };

    // Adds the menu to the main window of `p`, before it is bound.
    ExperimentsMenu(Program& p, Saved saved, PageCommands page = {});

    // The demonstration's window, for the binding.
    DemoWindow& demoWindow() { return demo_; }

    // The program's start is a clean start: the recording begins there.
    void programStarted();
    // Opens a file ready (given on the command line or chosen).
    void openFileReady(const std::string& path);
    // Asks the desktop's file chooser for an experiment file and opens it ready.
    void chooseAndOpen();
    // Opens the text of a file or a link ready; a file of `declaredBytes`
    // over the most an experiment has is refused without its text.
    void openTextReady(const std::string& text, double declaredBytes);
    // A link whose experiment was cut or altered: says so, and nothing changes.
    void tellBrokenLink();
    // Saves what was recorded in the reports' folder; the path, or empty when it could not be written.
    std::string save();

private:
    void addProposals();
    void addDemonstrationCommands();
    void cleanStartOf(const Experiment& e);
    void updateCommands();

    Program& p_;
    Saved saved_;
    PageCommands page_;
    DemoWindow demo_;
    Recorder recorder_;
    Demonstration demonstration_;
    platform::MenuItem& menu_;
    platform::MenuItem *play_ = nullptr, *pause_ = nullptr, *step_ = nullptr, *stop_ = nullptr;
};

}  // namespace vesmora
