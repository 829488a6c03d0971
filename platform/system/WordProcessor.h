#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

namespace platform {

// The few things the program asks of a word processor it drives: open a file
// through the application's collection of documents, show the application,
// and on its current selection move the insertion point and paste the
// clipboard there. Every call answers whether it worked; nothing throws.
class WordSelection {
public:
    virtual ~WordSelection() = default;
    // Moves the insertion point: `what` is the kind of unit (kGoToLine), `count` its number.
    virtual bool goTo(int32_t what, int16_t count) = 0;
    // Inserts the clipboard's text at the insertion point.
    virtual bool paste() = 0;
};

// The unit "line" of goTo.
inline constexpr int32_t kGoToLine = 3;

class WordApplication {
public:
    virtual ~WordApplication() = default;
    // Opens a document by file name, every other option left at its default.
    virtual bool openDocument(const std::string& fileName) = 0;
    virtual bool setVisible(bool visible) = 0;
    // The application's current selection; null when there is none.
    virtual std::shared_ptr<WordSelection> selection() = 0;
};

// The identifier of the word processor's automation object.
inline const std::string kWordApplicationId = "Word.Application";

// Creates the automation object named by `identifier`; null when this system
// has no such object.
std::shared_ptr<WordApplication> createAutomationObject(const std::string& identifier);

// Replaces what createAutomationObject makes (tests; null restores the real one).
using AutomationFactory = std::function<std::shared_ptr<WordApplication>(const std::string& identifier)>;
void setAutomationFactory(AutomationFactory factory);

// The word processor of this system: the desktop's application for the
// document's type, reached through openDocument. Opening checks that the file
// is there; showing hands it to the desktop. The desktop's application cannot
// be driven from here, so its selection can go only to the first line (where a
// freshly opened document starts) and cannot paste.
class DesktopWordProcessor : public WordApplication {
public:
    bool openDocument(const std::string& fileName) override;
    bool setVisible(bool visible) override;
    std::shared_ptr<WordSelection> selection() override;

private:
    std::string pending_;  // opened but not yet shown
    bool visible_ = false;
};

}  // namespace platform
