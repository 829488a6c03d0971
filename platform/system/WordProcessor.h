// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "Programs.h"
#include "TextFile.h"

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
    // Who is told when a document this application was asked to show could
    // not be shown after all, which may be known only after the call returned.
    virtual void setShowFailed(OpenFailed failed) { (void)failed; }

    // What the last failed call could not do, when the application knows it:
    // read the given document, or write the new one (with the system's reason).
    struct Failure {
        enum class Step { Unknown, ReadDocument, WriteDocument };
        Step step = Step::Unknown;
        FileError error;
    };
    virtual Failure lastFailure() const { return {}; }
};

// The identifier of the word processor's automation object.
inline const std::string kWordApplicationId = "Word.Application";

// Creates the automation object named by `identifier`; null when this system
// has no such object.
std::shared_ptr<WordApplication> createAutomationObject(const std::string& identifier);

// Replaces what createAutomationObject makes (tests; null restores the real one).
using AutomationFactory = std::function<std::shared_ptr<WordApplication>(const std::string& identifier)>;
void setAutomationFactory(AutomationFactory factory);

// The folder where this system's word processor puts the documents it makes:
// "Mètodes de separació" in the user's documents folder.
std::string newDocumentsFolder();

inline const char* const kNewDocumentsFolderName = "Mètodes de separació";

// Writes `bytes` whole (writeFileWhole) as a new file in `folder` named after
// `base` with the local date and time ("BASE 2027-01-04 10.30.00.SUFFIX"),
// and a counter when that name is taken: a file already there is never
// opened nor replaced, whoever made it. Its path in `path`; false, with the
// reason in `error`, when it cannot be written, and then nothing is left
// under any of the names tried.
bool writeNewFile(const std::string& folder, const std::string& base, const std::string& suffix,
                  const std::string& bytes, std::string& path, FileError& error);

// The word processor of this system: the desktop's application for the
// document's type, which cannot be driven from here. So it never opens a file
// it is given in place: opening makes a new document from it in
// newDocumentsFolder() (the given file is only read), named after it with
// the date and time, and a counter when that name is taken, so that nothing
// made earlier is ever overwritten; an RTF document gets the ".rtf" ending.
// The new document is written whole or not at all (writeFileWhole): a full
// disk or a killed program leaves no partial document under its name.
// The selection edits that new file: it goes to the first line (where a
// freshly opened document starts) and pastes the clipboard's text there,
// writing the whole document again in the same way, so that the one before
// the paste stays whole when the paste cannot be written.
// Showing hands the new file to the desktop once the command that asked for
// it is over, so whatever the selection wrote in the same command is in the
// file before any application reads it.
class DesktopWordProcessor : public WordApplication {
public:
    DesktopWordProcessor();
    bool openDocument(const std::string& fileName) override;
    bool setVisible(bool visible) override;
    std::shared_ptr<WordSelection> selection() override;
    void setShowFailed(OpenFailed failed) override { failed_ = std::move(failed); }
    Failure lastFailure() const override;

    // The path of the last document made by openDocument; empty before.
    std::string documentPath() const;

    struct Document;  // the new file and the insertion point in it

private:
    void show(const std::string& path);

    std::shared_ptr<Document> document_;
    bool visible_ = false;
    bool pending_ = false;  // made but not yet handed to the desktop
    OpenFailed failed_;
    Failure failure_;
};

}  // namespace platform
