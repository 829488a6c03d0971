// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QLineEdit>
#include <QPlainTextEdit>

#include "platform/toolkit/TextBox.h"

namespace platform::qt {

// A multi-line text box. Pasting takes plain text only, and nothing when the
// clipboard holds no text: the toolkit's own paste of clipboard data without
// any format (an X session where nobody has copied yet) ends the program.
class MultiLineTextBox : public QPlainTextEdit {
public:
    MultiLineTextBox(TextBox& box, QWidget* parent);

protected:
    bool canInsertFromMimeData(const QMimeData* source) const override;
    void insertFromMimeData(const QMimeData* source) override;
};

// The widget of a text box: multi-line or single-line, locked as the model says.
QWidget* makeTextBoxWidget(TextBox& box, QWidget* parent);

}  // namespace platform::qt
