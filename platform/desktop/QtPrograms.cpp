// SPDX-License-Identifier: GPL-3.0-or-later
#include "QtPrograms.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QUrl>

#include "OpenerEnvironment.h"

namespace platform::desktop {

namespace {

QString absolutePath(const std::string& path) { return QFileInfo(QString::fromStdString(path)).absoluteFilePath(); }

}  // namespace

#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
// xdg-open tells by its exit status whether an application took the file; it
// may keep running as long as that application does, so it is watched from
// the event loop and never waited for. Its output goes nowhere: no pipe is
// left to the application it starts. A web browser that would only offer to
// save the file is not let take it (openerEnvironment).
void openWithDesktop(const std::string& path, OpenFailed failed) {
    auto* opener = new QProcess(QCoreApplication::instance());
    opener->setProgram(QString::fromLatin1(kDesktopOpener));
    opener->setArguments({absolutePath(path)});
    opener->setProcessEnvironment(openerEnvironment(absolutePath(path)));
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
void openWithDesktop(const std::string& path, OpenFailed failed) {
    if (!QDesktopServices::openUrl(QUrl::fromLocalFile(absolutePath(path))) && failed) failed();
}
#endif

bool startDetached(const std::string& path, std::string* error) {
    QProcess process;
    process.setProgram(QString::fromStdString(path));
    process.setWorkingDirectory(QDir::currentPath());
    qint64 pid = 0;
    if (process.startDetached(&pid)) return true;
    if (error) *error = process.errorString().toStdString();
    return false;
}

}  // namespace platform::desktop
