#include "Programs.h"

#include "PathSeparator.h"

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace platform {

namespace {

bool desktopOpen(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
}

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> o = desktopOpen;
    return o;
}

}  // namespace

bool startProgram(const std::string& path, std::string* error) {
    QProcess process;
    process.setProgram(QString::fromStdString(path));
    process.setWorkingDirectory(QDir::currentPath());
    qint64 pid = 0;
    if (process.startDetached(&pid)) return true;
    if (error) *error = process.errorString().toStdString();
    return false;
}

bool openDocument(const std::string& path) {
    if (!QFileInfo(QString::fromStdString(path)).isFile()) return false;
    return opener()(path);
}

void setDocumentOpener(std::function<bool(const std::string&)> o) { opener() = o ? std::move(o) : desktopOpen; }

std::string calibrationFilePath() {
#ifdef Q_OS_WIN
    return "c:\\Optim_boles.txt";
#else
    QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (folder.isEmpty()) folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    QDir().mkpath(folder);
    return QDir(folder).filePath("Optim_boles.txt").toStdString();
#endif
}

std::string currentFolder() {
    std::string folder = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
    return folder;
}

}  // namespace platform
