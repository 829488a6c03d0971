#include "Programs.h"

#include "PathSeparator.h"

#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

#ifndef Q_OS_WIN
#include <cerrno>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace platform {

namespace {

bool desktopOpen(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(QString::fromStdString(path)).absoluteFilePath()));
}

std::function<bool(const std::string&)>& opener() {
    static std::function<bool(const std::string&)> o = desktopOpen;
    return o;
}

#ifndef Q_OS_WIN
// A folder only this user can enter: a directory (not a link to one) that the
// user owns, with no rights for group or others.
bool isPrivateFolder(const QByteArray& path) {
    struct stat st;
    return lstat(path.constData(), &st) == 0 && S_ISDIR(st.st_mode) && st.st_uid == geteuid() && (st.st_mode & 077) == 0;
}

// Creates `path` (and any missing parents) with mode 0700, as the desktop's
// base-directory rules ask of folders a program makes under the user's home.
bool makePrivateFolder(const QString& path) {
    const QString parent = QFileInfo(path).path();
    if (parent != path && !QFileInfo(parent).isDir() && !makePrivateFolder(parent)) return false;
    return ::mkdir(QFile::encodeName(path).constData(), 0700) == 0 || errno == EEXIST;
}
#endif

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

std::string userRuntimeFolder() {
#ifdef Q_OS_WIN
    return QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation).toStdString();
#else
    // The session's runtime folder when there is a usable one. Without it Qt
    // would fall back to a folder under /tmp, whose name anybody can take
    // first; the user's own cache folder is private and always there.
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime)) return runtime.toStdString();
    const QString folder = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation) + "/brivanto";
    const QByteArray encoded = QFile::encodeName(folder);
    if (!makePrivateFolder(folder)) return {};
    struct stat st;
    if (lstat(encoded.constData(), &st) != 0 || !S_ISDIR(st.st_mode) || st.st_uid != geteuid()) return {};
    if ((st.st_mode & 077) != 0 && ::chmod(encoded.constData(), 0700) != 0) return {};
    return folder.toStdString();
#endif
}

void ensureRuntimeFolder() {
#ifndef Q_OS_WIN
    const QByteArray runtime = qgetenv("XDG_RUNTIME_DIR");
    if (runtime.startsWith('/') && isPrivateFolder(runtime)) return;
    const std::string folder = userRuntimeFolder();
    if (!folder.empty()) qputenv("XDG_RUNTIME_DIR", QByteArray::fromStdString(folder));
#endif
}

std::string calibrationFilePath() {
#ifdef Q_OS_WIN
    return "c:\\Optim_boles.txt";
#else
    const std::string folder = userRuntimeFolder();
    // No private folder to be had: a path that cannot be opened, so the
    // launcher's write fails and the simulator starts with its default.
    if (folder.empty()) return "/nonexistent/brivanto/Optim_boles.txt";
    return folder + "/Optim_boles.txt";
#endif
}

std::string currentFolder() {
    std::string folder = QDir::toNativeSeparators(QDir::currentPath()).toStdString();
    if (folder.empty() || folder.back() != kPathSeparator) folder += kPathSeparator;
    return folder;
}

}  // namespace platform
