// SPDX-License-Identifier: GPL-3.0-or-later
// Text boxes through the binding, offscreen: what pasting and typing do to a
// locked box and to an editable one.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QPlainTextEdit>
#include <QTest>

#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "platform/toolkit/TextBox.h"
#include "platform/toolkit/Window.h"

using namespace platform;

namespace {

struct Shown {
    Window window{"frmAjuda"};
    TextBox& text = window.add<TextBox>("txtAjuda");
    qt::Binding binding;
    QPlainTextEdit* edit = nullptr;

    explicit Shown(bool locked) {
        text.setMultiLine(true);
        text.setLocked(locked);
        text.setText("Arxiu (Alt -A):");
        text.move(0, 0, 3000, 3000);
        qt::WindowWidget& w = binding.bind(window);
        window.showWindow();
        edit = qobject_cast<QPlainTextEdit*>(w.widgetFor(text));
        edit->setFocus();
        edit->moveCursor(QTextCursor::End);
    }
    void pasteOf(QMimeData* data) {
        QGuiApplication::clipboard()->setMimeData(data);
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    }
};

QMimeData* textData(const QString& t) {
    auto* d = new QMimeData;
    d->setText(t);
    return d;
}

}  // namespace

// A clipboard with data of no format is what an X session has before anyone
// copies: the toolkit's own paste of it ended the program.
TEST(TextBoxOnScreen, PastingAClipboardWithoutTextChangesNothing) {
    for (bool locked : {true, false}) {
        SCOPED_TRACE(locked ? "locked" : "editable");
        Shown s(locked);
        s.pasteOf(new QMimeData);
        EXPECT_EQ(s.text.text(), "Arxiu (Alt -A):");
        EXPECT_EQ(s.edit->toPlainText(), "Arxiu (Alt -A):");
    }
}

TEST(TextBoxOnScreen, ALockedBoxIsSelectableAndCopiableButTakesNoText) {
    Shown s(true);
    EXPECT_TRUE(s.edit->isReadOnly());
    EXPECT_TRUE(s.edit->textInteractionFlags() & Qt::TextSelectableByKeyboard);
    s.pasteOf(textData("enganxat"));
    QTest::keyClicks(s.edit, "tecles");
    EXPECT_EQ(s.text.text(), "Arxiu (Alt -A):");
    s.edit->selectAll();
    QTest::keyClick(s.edit, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "Arxiu (Alt -A):");
}

TEST(TextBoxOnScreen, AnEditableBoxTakesPastedPlainTextIntoTheModel) {
    Shown s(false);
    auto* rich = textData(" enganxat");
    rich->setHtml("<b>no</b>");
    s.pasteOf(rich);
    EXPECT_EQ(s.text.text(), "Arxiu (Alt -A): enganxat");
}
