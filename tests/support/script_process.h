// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Runs a headless runner as a real process with a script on its standard input.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QProcess>
#include <QString>
#include <QStringList>

namespace testing_support {

struct HeadlessRun {
    int exitCode = -1;  // -1 when the process did not end normally
    QByteArray out, err;
};

// Feeds `commands` to `program`'s standard input, in `folder` when one is
// given, and waits for it to end.
inline HeadlessRun runScript(const QString& program, const QByteArray& commands, const QStringList& args = {},
                             const QString& folder = {}) {
    QProcess p;
    if (!folder.isEmpty()) p.setWorkingDirectory(folder);
    p.start(program, args);
    EXPECT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    p.write(commands);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

}  // namespace testing_support
