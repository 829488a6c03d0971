// SPDX-License-Identifier: GPL-3.0-or-later
#include "TextBoxWidget.h"

#include <QMimeData>

namespace platform::qt {

// Builds the Qt editor for a model text box and carries edits back into the model.
// makeTextBoxWidget chooses between the multi-line class and a plain QLineEdit. The signal
// handlers hold a reference to the box, so it must outlive its widget's edits.
MultiLineTextBox::MultiLineTextBox(TextBox& box, QWidget* parent) : QPlainTextEdit(parent) {
    if (box.locked()) {
        setReadOnly(true);
        // Read-only still lets the pupil select with mouse and keys and copy.
        setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::TextSelectableByKeyboard);
    }
    connect(this, &QPlainTextEdit::textChanged, this, [this, &box] {
        if (!isReadOnly()) box.setText(toPlainText().toStdString());
    });
}

bool MultiLineTextBox::canInsertFromMimeData(const QMimeData* source) const {
    return !isReadOnly() && source && source->hasText();
}

void MultiLineTextBox::insertFromMimeData(const QMimeData* source) {
    // Checked again here, since a caller may insert without asking first.
    if (!canInsertFromMimeData(source)) return;
    insertPlainText(source->text());
}

QWidget* makeTextBoxWidget(TextBox& box, QWidget* parent) {
    if (box.multiLine()) return new MultiLineTextBox(box, parent);
    auto* e = new QLineEdit(parent);
    e->setReadOnly(box.locked());
    // textEdited is raised by the user's edits only, so a setText from the model's side is not
    // sent back.
    QObject::connect(e, &QLineEdit::textEdited, e, [&box](const QString& t) { box.setText(t.toStdString()); });
    return e;
}

}  // namespace platform::qt
