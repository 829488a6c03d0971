// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// What the tests that start a program on Xvfb under openbox share.
#include <QFile>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace testing_support {

// A shell script for `xvfb-run ... sh -c SCRIPT PROGRAM ARGS...`: starts
// openbox, waits until it runs (Qt asks at its start what the desktop
// supports), then runs the program in its place.
inline constexpr const char* kAfterWindowManager =
    "ready=$(mktemp -u); openbox --startup \"touch $ready\" >/dev/null 2>&1 &"
    " while [ ! -e \"$ready\" ]; do sleep 0.05; done; rm -f \"$ready\"; exec \"$0\" \"$@\"";

// Under the leak checker of a sanitizer build: the desktop bus library that
// Qt's X platform loads keeps a buffer to the end. The suppression file is
// written in `dir`, which must outlive the process.
inline bool ignoreDesktopBusLeaks(QProcessEnvironment& env, const QTemporaryDir& dir) {
    QFile suppressions(dir.filePath("lsan.supp"));
    if (!suppressions.open(QIODevice::WriteOnly) || suppressions.write("leak:libdbus-1.so\n") < 0) return false;
    suppressions.close();
    env.insert("LSAN_OPTIONS", "suppressions=" + suppressions.fileName());
    return true;
}

}  // namespace testing_support
