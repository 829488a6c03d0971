// SPDX-License-Identifier: GPL-3.0-or-later
#include "FakeWordProcessor.h"

#include "TextFile.h"

namespace platform {

namespace {

// Imitates a word processor by logging calls as text and failing the one that failAt names.
// Selections share the application's log, so the order across both objects is kept.
class FakeSelection : public WordSelection {
public:
    explicit FakeSelection(std::shared_ptr<FakeWordProcessor> app) : app_(std::move(app)) {}
    bool goTo(int32_t what, int16_t count) override {
        app_->calls.push_back("goto " + std::to_string(what) + " " + std::to_string(count));
        return app_->failAt != "goto";
    }
    bool paste() override {
        app_->calls.push_back("paste");
        return app_->failAt != "paste";
    }

private:
    std::shared_ptr<FakeWordProcessor> app_;  // a selection keeps its application alive
};

}  // namespace

bool FakeWordProcessor::openDocument(const std::string& fileName) {
    calls.push_back("open " + fileName);
    // The call is already logged here, so a refused open still shows in the list.
    return failAt != "open" && fileExists(fileName);
}

bool FakeWordProcessor::setVisible(bool v) {
    calls.push_back(v ? "visible" : "hidden");
    // A refused call leaves `visible` as it was.
    if (failAt == "visible") return false;
    visible = v;
    return true;
}

std::shared_ptr<WordSelection> FakeWordProcessor::selection() {
    calls.push_back("selection");
    if (failAt == "selection") return nullptr;
    // shared_from_this() throws unless a shared_ptr already owns the application.
    return std::make_shared<FakeSelection>(shared_from_this());
}

}  // namespace platform
