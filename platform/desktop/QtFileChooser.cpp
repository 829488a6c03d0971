// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtFileChooser.h"

#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace platform::desktop {

namespace {

QString startFolder(const std::string& folder) {
    const QString f = QString::fromStdString(folder);
    return !f.isEmpty() && QFileInfo(f).isDir() ? f : QDir::homePath();
}

// The dialog's labels in the words of Qt's Catalan translation, which is
// not always installed (the rest of its words are in platform/qt/Translations).
void labelInCatalan(QFileDialog& d) {
    d.setLabelText(QFileDialog::LookIn, "Cerca a:");
    d.setLabelText(QFileDialog::FileName, "&Nom del fitxer:");
    d.setLabelText(QFileDialog::FileType, "Fitxers del tipus:");
    d.setLabelText(QFileDialog::Accept, "&Obre");
    d.setLabelText(QFileDialog::Reject, "Cancel·la");
}

}  // namespace

// Qt's own dialog rather than the desktop's: the latter would take the
// language of the session and ignore the captions above.
std::optional<std::string> chooseWithDialog(const FileToOpen& request) {
    QFileDialog d(QApplication::activeWindow(), QString::fromStdString(request.caption), startFolder(request.folder),
                  QString::fromStdString(request.filterName + " (" + request.pattern + ")"));
    d.setObjectName("fileChooser");
    d.setOption(QFileDialog::DontUseNativeDialog);
    d.setFileMode(QFileDialog::ExistingFile);
    d.setAcceptMode(QFileDialog::AcceptOpen);
    labelInCatalan(d);
    if (d.exec() != QDialog::Accepted || d.selectedFiles().isEmpty()) return std::nullopt;
    return d.selectedFiles().first().toStdString();
}

}  // namespace platform::desktop
