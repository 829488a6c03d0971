// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The front of the picture tool: the program's windows shown by the Qt
// binding on an offscreen screen of the asked size, pictured as Qt draws them,
// so that the documents and the README show the real program's look.
#include <QApplication>
#include <memory>

#include "platform/headless/Front.h"
#include "platform/qt/QtDesktop.h"

namespace pictures {

class QtFront : public headless::Front {
public:
    QtFront(int& argc, char** argv) : argc_(argc), argv_(argv) {}
    bool setUp(const std::string& program, int width, int height) override;
    void show(platform::Window& w) override;
    bool savePicture(const platform::Window& w, const std::string& path) override;
    void afterCommand() override;
    void close() override { binding_ = {}; }

private:
    int& argc_;
    char** argv_;
    std::unique_ptr<QApplication> app_;
    platform::qt::Binding binding_;
};

}  // namespace pictures
