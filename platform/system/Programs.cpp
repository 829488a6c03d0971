#include "Programs.h"

#include "PathSeparator.h"

#include <QCoreApplication>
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

QString absolutePath(const std::string& path) { return QFileInfo(QString::fromStdString(path)).absoluteFilePath(); }

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// xdg-open tells by its exit status whether an application took the file; it
// may keep running as long as that application does, so it is watched from
// the event loop and never waited for. Its output goes nowhere: no pipe is
// left to the application it starts.
void desktopOpen(const std::string& path, OpenFailed failed) {
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QString::fromLatin1(kDesktopOpener));
    opener->setArguments({absolutePath(path)});
    opener->setStandardInputFile(QProcess::nullDevice());
    opener->setStandardOutputFile(QProcess::nullDevice());
    opener->setStandardErrorFile(QProcess::nullDevice());
    auto report = [failed] {
        if (failed) failed();
    };
    QObject::connect(opener, &QProcess::finished, opener, [opener, report](int code, QProcess::ExitStatus status) {
        if (status != QProcess::NormalExit || code != 0) report();
        opener->deleteLater();
    });
    QObject::connect(opener, &QProcess::errorOccurred, opener, [opener, report](QProcess::ProcessError error) {
        if (error != QProcess::FailedToStart) return;  // the others end in finished()
        report();
        opener->deleteLater();
    });
    opener->start();
}
#else
void desktopOpen(const std::string& path, OpenFailed failed) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath(path))) && failed) failed();
}
#endif

// Starts the program detached, in the current working folder.
bool systemStart(const std::string& path, std::string* error) {
    QProcess process;
    process.setProgram(QString::fromStdString(path));
    process.setWorkingDirectory(QDir::currentPath());
    qint64 pid = 0;
    if (process.startDetached(&pid)) return true;
    if (error) *error = process.errorString().toStdString();
    return false;
}

ProgramStarter& starter() {
    static ProgramStarter s = systemStart;
    return s;
}

DocumentOpener& opener() {
    static DocumentOpener o = desktopOpen;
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

bool startProgram(const std::string& path, std::string* error) { return starter()(path, error); }

void setProgramStarter(ProgramStarter s) { starter() = s ? std::move(s) : systemStart; }

bool openDocument(const std::string& path, OpenFailed failed) {
    if (!QFileInfo(QString::fromStdString(path)).isFile()) return false;
    opener()(path, std::move(failed));
    return true;
}

void setDocumentOpener(DocumentOpener o) { opener() = o ? std::move(o) : desktopOpen; }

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
