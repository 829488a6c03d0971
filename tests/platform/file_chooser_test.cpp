// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop's file chooser on Qt: the dialog shows what it was asked, in
// Catalan, and answers the file chosen or nothing when it is cancelled.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>

#include "platform/desktop/QtFileChooser.h"

namespace {

// Runs `answer` on the chooser's dialog once it is open.
void whenTheDialogOpens(std::function<void(QFileDialog&)> answer) {
    QTimer::singleShot(0, [answer = std::move(answer)] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QFileDialog*>(w); d && d->objectName() == "fileChooser" && d->isVisible())
                return answer(*d);
        ADD_FAILURE() << "no file chooser open";
    });
}

void touch(const QString& path) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("brivanto-experiment 1\n");
}

}  // namespace

TEST(FileChooser, TheDialogShowsTheRequestInCatalanAndAnswersTheFileChosen) {
    QTemporaryDir dir;
    touch(dir.filePath("prova.brivanto"));
    const platform::FileToOpen request{"Obrir un experiment", "Experiments", "*.brivanto", dir.path().toStdString()};
    QString title, filter, accept, reject, folder;
    whenTheDialogOpens([&](QFileDialog& d) {
        title = d.windowTitle();
        filter = d.nameFilters().join('|');
        accept = d.labelText(QFileDialog::Accept);
        reject = d.labelText(QFileDialog::Reject);
        folder = d.directory().absolutePath();
        d.selectFile(dir.filePath("prova.brivanto"));
        static_cast<QDialog&>(d).accept();  // the dialog's own accept, as its button does
    });
    const std::optional<std::string> chosen = platform::desktop::chooseWithDialog(request);
    EXPECT_EQ(title, "Obrir un experiment");
    EXPECT_EQ(filter, "Experiments (*.brivanto)");
    EXPECT_EQ(accept, "&Obre");
    EXPECT_EQ(reject, "Cancel·la");
    EXPECT_EQ(folder, QDir(dir.path()).absolutePath());
    ASSERT_TRUE(chosen.has_value());
    EXPECT_EQ(*chosen, dir.filePath("prova.brivanto").toStdString());
}

TEST(FileChooser, ACancelledDialogAnswersNothing) {
    QTemporaryDir dir;
    whenTheDialogOpens([](QFileDialog& d) { d.reject(); });
    EXPECT_FALSE(platform::desktop::chooseWithDialog({"Obrir un experiment", "Experiments", "*.brivanto", ""}));
}

// A folder that does not exist starts the chooser in the user's home.
TEST(FileChooser, AMissingFolderStartsAtHome) {
    QString folder;
    whenTheDialogOpens([&](QFileDialog& d) {
        folder = d.directory().absolutePath();
        d.reject();
    });
    platform::desktop::chooseWithDialog({"Obrir un experiment", "Experiments", "*.brivanto", "/no/such/folder"});
    EXPECT_EQ(folder, QDir::home().absolutePath());
}
