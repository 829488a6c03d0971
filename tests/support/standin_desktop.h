// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A private desktop for tests of the document opener: a temporary home, XDG
// folders of its own (so no application of this machine is found), and, when
// asked, a stand-in application registered for some types, which writes down
// the files it is given. The real xdg-open runs in it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <map>
#include <string>

namespace testing_support {

class StandInDesktop {
public:
    StandInDesktop() {
        EXPECT_TRUE(dir_.isValid());
        for (const char* sub : {"home", "bin", "data/applications", "config", "nodata", "noconfig"})
            QDir().mkpath(path(sub));
        set("HOME", path("home"));
        set("PATH", path("bin") + ":/usr/local/bin:/usr/bin:/bin");
        set("DISPLAY", ":0");  // the generic opener asks the MIME database only with a display
        set("XDG_DATA_HOME", path("data"));
        set("XDG_DATA_DIRS", path("nodata"));
        set("XDG_CONFIG_HOME", path("config"));
        set("XDG_CONFIG_DIRS", path("noconfig"));
        set("BROWSER", "false");  // no browser takes what no application does
        for (const char* name :
             {"XDG_CURRENT_DESKTOP", "DESKTOP_SESSION", "KDE_FULL_SESSION", "GNOME_DESKTOP_SESSION_ID",
              "XDG_SESSION_DESKTOP", "WAYLAND_DISPLAY", "MATE_DESKTOP_SESSION_ID"})
            unset(name);
    }
    ~StandInDesktop() {
        for (const auto& [name, value] : saved_) {
            if (value.second)
                qputenv(name.c_str(), value.first);
            else
                qunsetenv(name.c_str());
        }
    }

    QString path(const QString& sub) const { return dir_.filePath(sub); }
    // The file where the stand-in application writes each file it is given, one a line.
    QString openedLog() const { return path("opened"); }
    QStringList opened() const {
        QFile f(openedLog());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts);
    }

    // Registers the stand-in application as the default for `mimeTypes`.
    void installApplication(const QStringList& mimeTypes) {
        writeScript(path("bin/standin-viewer"), "printf '%s\\n' \"$1\" >> '" + openedLog() + "'\n");
        write(path("data/applications/standin-viewer.desktop"),
              "[Desktop Entry]\nType=Application\nName=Visor\nExec=standin-viewer %f\nMimeType=" + mimeTypes.join(';') +
                  ";\n");
        QString defaults = "[Default Applications]\n";
        for (const QString& t : mimeTypes) defaults += t + "=standin-viewer.desktop\n";
        write(path("config/mimeapps.list"), defaults);
    }

    // Puts an opener of its own first on PATH in place of xdg-open.
    void installOpener(const QString& body) { writeScript(path("bin/xdg-open"), body); }

    // A PATH where no opener can be found.
    void removeOpeners() { set("PATH", path("nodata")); }

    static void writeScript(const QString& file, const QString& body) {
        write(file, "#!/bin/sh\n" + body);
        QFile(file).setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
    static void write(const QString& file, const QString& text) {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(text.toUtf8());
    }

private:
    void set(const char* name, const QString& value) {
        remember(name);
        qputenv(name, value.toUtf8());
    }
    void unset(const char* name) {
        remember(name);
        qunsetenv(name);
    }
    void remember(const char* name) {
        if (!saved_.count(name)) saved_[name] = {qgetenv(name), qEnvironmentVariableIsSet(name)};
    }

    QTemporaryDir dir_;
    std::map<std::string, std::pair<QByteArray, bool>> saved_;
};

// Runs the event loop until `done` holds or `ms` milliseconds have passed.
inline bool processEventsUntil(const std::function<bool()>& done, int ms = 20000) {
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired()) return false;
        QEventLoop wait;
        QTimer::singleShot(20, &wait, &QEventLoop::quit);
        wait.exec();
    }
    return true;
}

}  // namespace testing_support
