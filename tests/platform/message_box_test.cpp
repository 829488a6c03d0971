// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's message box, offscreen: over the program's window, at that
// window's display factor, with the program's name as title unless given one.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "platform/toolkit/Button.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/Window.h"

using namespace platform;

namespace {

struct Shown {
    QString title;
    QSize size;
    int textHeight = 0;
    int buttonHeight = 0;
    QWidget* parent = nullptr;
};

// Shows a message box through the desktop and reads it once it is up.
Shown showAndRead(const std::string& text, const std::string& title) {
    Shown seen;
    QTimer::singleShot(0, [&seen] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        seen.title = box->windowTitle();
        seen.size = box->size();
        seen.parent = box->parentWidget();
        for (QLabel* l : box->findChildren<QLabel*>())
            if (!l->text().isEmpty()) seen.textHeight = std::max(seen.textHeight, l->fontMetrics().height());
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) seen.buttonHeight = ok->height();
        box->accept();
    });
    messageBox(text, title);
    return seen;
}

struct MessageBoxes : ::testing::Test {
    Window window{"Separacio"};
    Button& button = window.add<Button>("cmdEmbut");
    qt::Binding binding;
    qt::WindowWidget* w = nullptr;

    void SetUp() override {
        qt::installDesktop();
        button.move(300, 300, 1200, 500);
        w = &binding.bind(window);
        window.showWindow();
        w->activateWindow();
        QApplication::setActiveWindow(w);
    }
    void TearDown() override { resetDesktop(); }
};

}  // namespace

TEST_F(MessageBoxes, GrowWithTheWindowsDisplayFactor) {
    w->fixDisplayFactor(1.0);
    const Shown small = showAndRead("El procés requerit ha fallat", "");
    w->fixDisplayFactor(2.8);
    const Shown large = showAndRead("El procés requerit ha fallat", "");
    ASSERT_GT(small.textHeight, 0);
    EXPECT_EQ(small.parent, w);
    EXPECT_EQ(large.parent, w);
    EXPECT_NEAR(double(large.textHeight) / small.textHeight, 2.8, 0.35);
    EXPECT_GE(large.buttonHeight, 2.4 * small.buttonHeight);
    // The box is as wide as its text needs, and the text is 2.8 times as wide.
    EXPECT_GE(large.size.width(), 2.0 * small.size.width());
    EXPECT_GE(large.size.height(), 2.4 * small.size.height());
}

TEST_F(MessageBoxes, NeverShrinkBelowTheDesktopsOwnSize) {
    w->fixDisplayFactor(1.0);
    const Shown normal = showAndRead("El procés requerit ha fallat", "");
    w->fixDisplayFactor(0.7);
    const Shown shrunk = showAndRead("El procés requerit ha fallat", "");
    EXPECT_EQ(shrunk.textHeight, normal.textHeight);
    EXPECT_EQ(shrunk.size, normal.size);
}

TEST_F(MessageBoxes, AreTitledByTheProgramUnlessGivenATitle) {
    const struct {
        std::string title;
        QString shown;
    } cases[] = {{"", QApplication::applicationName()}, {"Brivanto", "Brivanto"}};
    for (const auto& c : cases) EXPECT_EQ(showAndRead("Text", c.title).title, c.shown) << c.title;
}
