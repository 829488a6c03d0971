// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

#include "platform/system/TextFile.h"

namespace vesmora {

// The second lines of the failure messages: what failed, which file or
// folder, and what the pupil or the teacher can do about it.

// A shipped document that is missing or not a regular file.
std::string MissingDocumentText(const std::string& path);
// A document that no application of the computer opened.
std::string NotOpenedText(const std::string& path);
// The pupil's notes that could not be started from the shipped file.
std::string NotesNotMadeText(const platform::FileError& error);
// A report template that could not be read.
std::string TemplateNotReadText(const platform::FileError& error);
// A report that could not be written or edited.
std::string ReportNotWrittenText(const platform::FileError& error);
// A report, made in `folder`, that no application opened.
std::string ReportNotOpenedText(const std::string& folder);
// No word processor to make the report with.
std::string NoWordProcessorText();
// The word processor failed without saying why.
std::string ReportFailedText(const std::string& templatePath);

// What can be done about a file or folder that could not be written.
std::string WriteAdvice(int code);

}  // namespace vesmora
