// Qt's own texts in Catalan: the desktop's message box, as the programs show
// it, has a "D'acord" button.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>

#include "platform/model/Desktop.h"
#include "platform/model/TextMetrics.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/Translations.h"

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
