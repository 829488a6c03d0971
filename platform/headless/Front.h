// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What a headless runner stands on: the screen and the desktop under the
// model, how its windows are shown and pictured, and what happens between
// two commands. The runners stand on the model alone (ModelFront); the
// picture tool on the Qt binding, for the real program's look.
#include <string>

#include "platform/view/Binding.h"

namespace headless {

class Front : public platform::view::Binding {
public:
    // A screen of that size in pixels and the desktop under the model, for
    // the program of that name; false, told on standard error, when it
    // cannot be had.
    virtual bool setUp(const std::string& program, int width, int height) = 0;
    // Shows one of the program's windows, one pixel a model pixel, before
    // the program starts.
    void show(platform::Window& w) override = 0;
    // Every window is let go of at once, by close().
    void release(const platform::Window&) override {}
    // Saves a picture of the window as PNG; false when it cannot be written.
    virtual bool savePicture(const platform::Window& w, const std::string& path) = 0;
    // Runs what the command left for after it, as an event loop would
    // between two commands; timers are not run.
    virtual void afterCommand() = 0;
    // Lets go of every window shown, before the program's windows end.
    virtual void close() {}
};

// Closes the front when it goes out of scope: made after the program, it
// ends before it.
struct FrontClosing {
    Front& front;
    ~FrontClosing() { front.close(); }
};

// The model alone: the screen's size given to the model, its own text
// measures, its recording desktop, pictures painted by the model.
class ModelFront : public Front {
public:
    bool setUp(const std::string& program, int width, int height) override;
    void show(platform::Window&) override {}
    bool savePicture(const platform::Window& w, const std::string& path) override;
    void afterCommand() override;
};

}  // namespace headless
