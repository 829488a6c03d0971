#include "WordProcessor.h"

#include "Programs.h"
#include "TextFile.h"

namespace platform {

namespace {

class DesktopSelection : public WordSelection {
public:
    bool goTo(int32_t what, int16_t count) override { return what == kGoToLine && count == 1; }
    bool paste() override { return false; }
};

std::shared_ptr<WordApplication> makeReal(const std::string& identifier) {
    if (identifier != kWordApplicationId) return nullptr;
    return std::make_shared<DesktopWordProcessor>();
}

AutomationFactory& factory() {
    static AutomationFactory f = makeReal;
    return f;
}

}  // namespace

std::shared_ptr<WordApplication> createAutomationObject(const std::string& identifier) {
    return factory()(identifier);
}

void setAutomationFactory(AutomationFactory f) { factory() = f ? std::move(f) : makeReal; }

bool DesktopWordProcessor::openDocument(const std::string& fileName) {
    if (!fileExists(fileName)) return false;
    if (visible_) return platform::openDocument(fileName);
    pending_ = fileName;
    return true;
}

bool DesktopWordProcessor::setVisible(bool visible) {
    visible_ = visible;
    if (!visible || pending_.empty()) return true;
    const std::string path = std::move(pending_);
    pending_.clear();
    return platform::openDocument(path);
}

std::shared_ptr<WordSelection> DesktopWordProcessor::selection() { return std::make_shared<DesktopSelection>(); }

}  // namespace platform
