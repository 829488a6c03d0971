// SPDX-License-Identifier: GPL-3.0-or-later
// Qt's own texts in Catalan: the desktop's message box, as the programs show
// it, has a "D'acord" button, and the context menus speak Catalan.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QFileSystemModel>
#include <QMessageBox>
#include <QTimer>

#include "platform/qt/QtDesktop.h"
#include "platform/qt/Translations.h"
#include "platform/toolkit/Desktop.h"
#include "platform/toolkit/TextMetrics.h"

TEST(Translations, TheMessageBoxOfTheDesktopSaysDAcord) {
    platform::qt::installDesktop();
    QStringList buttons;
    QString text;
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        ASSERT_NE(box, nullptr);
        text = box->text();
        for (QAbstractButton* b : box->buttons()) buttons << b->text();
        box->buttons().first()->click();
    });
    platform::messageBox("El procés requerit ha fallat");
    EXPECT_EQ(text, QString("El procés requerit ha fallat"));
    EXPECT_EQ(buttons, QStringList{"D'acord"});
    EXPECT_TRUE(platform::qt::installCatalanTranslations());  // a second call keeps the one loaded
    EXPECT_EQ(QCoreApplication::translate("QPlatformTheme", "Cancel"), QString("Cancel·la"));
    platform::resetDesktop();
    platform::setTextMeasurer(nullptr);
}

// The programs' own translation: the context menus of the notes and number
// boxes and of the scroll bars speak Catalan without Qt's translation package;
// texts it does not hold stay as Qt has them.
TEST(Translations, TheContextMenusSpeakCatalanFromTheProgramsOwnTexts) {
    ASSERT_TRUE(platform::qt::installCatalanTranslations());
    const struct {
        const char* context;
        const char* source;
        const char* catalan;
    } cases[] = {
        {"QLineEdit", "&Copy", "&Copia"},
        {"QLineEdit", "Select All", "Selecciona-ho tot"},
        {"QWidgetTextControl", "&Paste", "&Enganxa"},
        {"QWidgetTextControl", "Cu&t", "Re&talla"},
        {"QScrollBar", "Scroll here", "Desplaça aquí"},
        {"QPlatformTheme", "OK", "D'acord"},
        {"QPlatformTheme", "Something else", "Something else"},
        {"NoSuchContext", "OK", "OK"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(QCoreApplication::translate(c.context, c.source), QString::fromUtf8(c.catalan))
            << c.context << " " << c.source;
}

// The file chooser's list names its columns in Catalan.
TEST(Translations, TheFileChoosersColumnsSpeakCatalan) {
    ASSERT_TRUE(platform::qt::installCatalanTranslations());
    QFileSystemModel model;
    QStringList columns;
    for (int c = 0; c < 4; ++c) columns << model.headerData(c, Qt::Horizontal).toString();
    EXPECT_EQ(columns, QStringList({"Nom", "Mida", "Tipus", "Data de modificació"}));
}
