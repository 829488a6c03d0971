// SPDX-License-Identifier: GPL-3.0-or-later
// Starting programs, opening documents and the calibration file's place.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <string>
#include <vector>

#include "platform/desktop/DesktopServices.h"
#include "platform/desktop/OpenerEnvironment.h"
#include "platform/system/Deferred.h"
#include "platform/system/Identity.h"
#include "platform/system/PathSeparator.h"
#include "platform/system/Programs.h"
#include "support/standin_desktop.h"

using namespace platform;

TEST(Programs, StartingAMissingProgramFailsWithTheSystemsDescription) {
    std::string error;
    EXPECT_FALSE(startProgram("/nonexistent/Arxius_models/Vesmora", &error));
    EXPECT_FALSE(error.empty());
}

TEST(Programs, AProgramStartsWithoutAShellAndWithoutWaiting) {
    QTemporaryDir dir;
    const QString marker = dir.filePath("started; echo injected");
    // The whole path is one argument: a shell would split it at the semicolon.
    std::string error;
    ASSERT_TRUE(startProgram("/usr/bin/touch", &error)) << error;
    EXPECT_FALSE(startProgram(("/usr/bin/touch " + marker).toStdString(), &error));
    EXPECT_FALSE(QFile::exists(marker));
}

// A stand-in starter sees every request and gives the answer; without it the
// system starts the program again.
TEST(Programs, AStandInStarterAnswersInPlaceOfTheSystem) {
    std::vector<std::string> asked;
    setProgramStarter([&](const std::string& path, std::string* error) {
        asked.push_back(path);
        if (error) *error = "refused";
        return path.ends_with("yes");
    });
    std::string error;
    EXPECT_TRUE(startProgram("Arxius_models/yes", &error));
    EXPECT_FALSE(startProgram("/usr/bin/touch", &error));
    EXPECT_EQ(error, "refused");
    EXPECT_EQ(asked, (std::vector<std::string>{"Arxius_models/yes", "/usr/bin/touch"}));
    setProgramStarter(nullptr);
    error.clear();
    EXPECT_FALSE(startProgram("/nonexistent/Arxius_models/Vesmora", &error));
    EXPECT_FALSE(error.empty());
    EXPECT_NE(error, "refused");
}

TEST(Programs, OpeningADocumentNeedsARegularFileAndPassesOnTheOpenersAnswer) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Guia.pdf");
    std::vector<std::string> opened;
    bool consent = true;
    setDocumentOpener([&](const std::string& p, OpenFailed failed) {
        opened.push_back(p);
        if (!consent) failed();
    });
    int failures = 0;
    auto count = [&failures] { ++failures; };
    EXPECT_FALSE(openDocument(path.toStdString(), count));        // no such file: the opener is not asked
    EXPECT_FALSE(openDocument(dir.path().toStdString(), count));  // nor for a folder
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(openDocument(path.toStdString(), count));
    consent = false;
    EXPECT_TRUE(openDocument(path.toStdString(), count));
    EXPECT_EQ(opened.size(), 2u);
    EXPECT_EQ(failures, 1);
    setDocumentOpener(nullptr);
}

// The real opener: xdg-open as a process whose exit status is watched from
// the event loop.
class DesktopOpener : public ::testing::Test {
protected:
    void SetUp() override {
        setDocumentOpener(nullptr);
        document = desktop.path("home/Guia didàctica.pdf");
        testing_support::StandInDesktop::write(document, "%PDF-1.4\n%%EOF\n");
    }
    // Opens the document and waits until the opener has answered, as `answered` tells.
    void open(const std::function<bool()>& answered) {
        ASSERT_TRUE(openDocument(document.toStdString(), [this] { ++failures; }));
        EXPECT_TRUE(testing_support::processEventsUntil(answered));
    }
    testing_support::StandInDesktop desktop;
    QString document;
    int failures = 0;
};

TEST_F(DesktopOpener, AnOpenerThatSucceedsIsGivenTheAbsolutePathAndNothingIsTold) {
    desktop.installOpener("printf '%s\\n' \"$1\" >> '" + desktop.openedLog() + "'; printf '%s\\n' $# >> '" +
                          desktop.openedLog() + "'\n");
    const QString before = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(desktop.path("home")));
    document = "Guia didàctica.pdf";  // relative, as the program gives it
    open([&] { return desktop.opened().size() == 2; });
    QDir::setCurrent(before);
    EXPECT_EQ(desktop.opened(), (QStringList{desktop.path("home/Guia didàctica.pdf"), "1"}));
    testing_support::processEventsUntil([] { return false; }, 200);  // its end is seen
    EXPECT_EQ(failures, 0);
}

TEST_F(DesktopOpener, AnOpenerThatFailsIsToldOnceWhenItEndsAndTheCallDoesNotWaitForIt) {
    const QString go = desktop.path("go");
    // It ends only once the test lets it, so the call must have returned before.
    desktop.installOpener("n=0; while [ ! -e '" + go +
                          "' ] && [ $n -lt 400 ]; do sleep 0.05; n=$((n+1)); done; exit 3\n");
    ASSERT_TRUE(openDocument(document.toStdString(), [this] { ++failures; }));
    testing_support::processEventsUntil([] { return false; }, 100);
    EXPECT_EQ(failures, 0);
    testing_support::StandInDesktop::write(go, "");
    EXPECT_TRUE(testing_support::processEventsUntil([&] { return failures > 0; }));
    testing_support::processEventsUntil([] { return false; }, 200);
    EXPECT_EQ(failures, 1);
}

TEST_F(DesktopOpener, NoOpenerOnThePathIsAFailure) {
    desktop.removeOpeners();
    open([&] { return failures > 0; });
    EXPECT_EQ(failures, 1);
}

TEST_F(DesktopOpener, TheRealOpenerFindsTheApplicationRegisteredForTheType) {
    desktop.installApplication({"application/pdf"});
    open([&] { return !desktop.opened().isEmpty(); });
    EXPECT_EQ(desktop.opened(), QStringList{document});
    testing_support::processEventsUntil([] { return false; }, 300);
    EXPECT_EQ(failures, 0);
}

TEST_F(DesktopOpener, TheRealOpenerWithNoApplicationForTheTypeIsAFailure) {
    desktop.installApplication({"text/plain"});
    open([&] { return failures > 0; });
    EXPECT_TRUE(desktop.opened().isEmpty());
    EXPECT_EQ(failures, 1);
}

// Under a bare window manager with no application for a type, the generic
// opener hands the file to a web browser: one that would only offer to save
// a report is not let take it, and the program hears that nothing opened it;
// a PDF, which a browser shows, still goes to the browser.
TEST_F(DesktopOpener, ABrowserTakesOnlyTheDocumentsItShows) {
    const QString browsed = desktop.path("browsed");
    testing_support::StandInDesktop::writeScript(desktop.path("bin/standin-browser"),
                                                 "printf '%s\\n' \"$1\" >> '" + browsed + "'\n");
    qputenv("BROWSER", "standin-browser");
    desktop.installApplication({"text/html"});
    const struct {
        const char* name;
        const char* text;
        bool browserTakesIt;
    } cases[] = {
        {"Fitxa per emplenar.doc", "{\\rtf1 Fitxa}", false},
        {"Informe.rtf", "{\\rtf1 Informe}", false},
        {"Guia didàctica.pdf", "%PDF-1.4\n%%EOF\n", true},
    };
    int expectedFailures = 0;
    QStringList expectedBrowsed;
    for (const auto& c : cases) {
        document = desktop.path(QString("home/") + c.name);
        testing_support::StandInDesktop::write(document, c.text);
        if (c.browserTakesIt)
            expectedBrowsed << document;
        else
            ++expectedFailures;
        open([&] {
            QFile f(browsed);
            const int lines = f.open(QIODevice::ReadOnly) ? int(f.readAll().count('\n')) : 0;
            return failures == expectedFailures && lines == int(expectedBrowsed.size());
        });
        EXPECT_EQ(failures, expectedFailures) << c.name;
    }
    testing_support::processEventsUntil([] { return false; }, 200);
    EXPECT_EQ(failures, 2);
    QFile f(browsed);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(f.readAll()).split('\n', Qt::SkipEmptyParts), expectedBrowsed);
    EXPECT_TRUE(desktop.opened().isEmpty());
}

TEST(Programs, ABrowserShowsPdfsTextsPagesAndPicturesButNoOfficeDocuments) {
    for (const char* shown : {"application/pdf", "text/plain", "text/html", "image/png", "image/jpeg"})
        EXPECT_TRUE(platform::desktop::browserShows(shown)) << shown;
    for (const char* saved : {"application/msword", "application/rtf", "text/rtf", "application/vnd.ms-powerpoint",
                              "application/octet-stream", ""})
        EXPECT_FALSE(platform::desktop::browserShows(saved)) << saved;
}

TEST(Programs, TheCalibrationFileLivesInTheUsersRuntimeFolder) {
    QTemporaryDir runtime;
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    EXPECT_EQ(calibrationFilePath(), QDir(runtime.path()).filePath("Optim_boles.txt").toStdString());
    qputenv("XDG_RUNTIME_DIR", old);
}

namespace {

// Sets or unsets environment variables for one test and puts them back.
class ScopedEnv {
public:
    void set(const char* name, const QByteArray& value) {
        remember(name);
        if (value.isNull())
            qunsetenv(name);
        else
            qputenv(name, value);
    }
    ~ScopedEnv() {
        for (const auto& [name, value] : saved_)
            if (value.isNull())
                qunsetenv(name.constData());
            else
                qputenv(name.constData(), value);
    }

private:
    void remember(const char* name) {
        for (const auto& s : saved_)
            if (s.first == name) return;
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? qgetenv(name) : QByteArray());
    }
    std::vector<std::pair<QByteArray, QByteArray>> saved_;
};

mode_t modeOf(const QString& path) {
    struct stat st;
    return lstat(QFile::encodeName(path).constData(), &st) == 0 ? st.st_mode & 07777 : 0;
}

}  // namespace

// Without a usable session runtime folder the file goes to a private folder in
// the user's cache, never to a folder other users could have made first.
TEST(Programs, WithoutAPrivateRuntimeFolderTheCalibrationFileGoesToThePrivateCacheFolder) {
    QTemporaryDir home, runtime;
    const QString shared = runtime.filePath("shared"), link = runtime.filePath("link"), own = runtime.filePath("own");
    ASSERT_TRUE(QDir().mkdir(shared) && QDir().mkdir(own));
    ASSERT_EQ(chmod(QFile::encodeName(shared).constData(), 0755), 0);
    ASSERT_EQ(chmod(QFile::encodeName(own).constData(), 0700), 0);
    ASSERT_TRUE(QFile::link(own, link));
    const QString cache = home.filePath(QString(".cache/") + platform::identity::kId);
    struct Case {
        const char* what;
        QByteArray runtime;  // null: unset
        QString folder;
    } cases[] = {
        {"unset", QByteArray(), cache},
        {"empty", QByteArray(""), cache},
        {"relative", QByteArray("run/user"), cache},
        {"missing", runtime.filePath("missing").toUtf8(), cache},
        {"open to others", shared.toUtf8(), cache},
        {"a link", link.toUtf8(), cache},
        {"private", own.toUtf8(), own},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ScopedEnv env;
        env.set("HOME", home.path().toUtf8());
        env.set("XDG_CACHE_HOME", QByteArray());
        env.set("XDG_RUNTIME_DIR", c.runtime);
        EXPECT_EQ(calibrationFilePath(), QDir(c.folder).filePath("Optim_boles.txt").toStdString());
        EXPECT_EQ(modeOf(c.folder) & 0777, 0700u);
        EXPECT_FALSE(QFileInfo::exists(runtime.filePath("missing")));
    }
}

TEST(Programs, ACacheFolderOpenToOthersIsMadePrivateAgain) {
    QTemporaryDir home;
    const QString cache = home.filePath(QString("cache/") + platform::identity::kId);
    ASSERT_TRUE(QDir().mkpath(cache));
    ASSERT_EQ(chmod(QFile::encodeName(cache).constData(), 0777), 0);
    ScopedEnv env;
    env.set("XDG_RUNTIME_DIR", QByteArray());
    env.set("XDG_CACHE_HOME", home.filePath("cache").toUtf8());
    EXPECT_EQ(userRuntimeFolder(), cache.toStdString());
    EXPECT_EQ(modeOf(cache), 0700u);
}

TEST(Programs, AProgramWithoutAPrivateRuntimeFolderGetsTheCacheFolderAsItsRuntimeFolder) {
    QTemporaryDir home, runtime;
    const QString cache = home.filePath(QString(".cache/") + platform::identity::kId);
    for (const QByteArray& before : {QByteArray(), QByteArray("relative"), home.filePath("missing").toUtf8()}) {
        SCOPED_TRACE(before.toStdString());
        ScopedEnv env;
        env.set("HOME", home.path().toUtf8());
        env.set("XDG_CACHE_HOME", QByteArray());
        env.set("XDG_RUNTIME_DIR", before);
        ensureRuntimeFolder();
        EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), cache.toUtf8());
        EXPECT_EQ(calibrationFilePath(), QDir(cache).filePath("Optim_boles.txt").toStdString());
    }
    ScopedEnv env;
    env.set("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    ensureRuntimeFolder();
    EXPECT_EQ(qgetenv("XDG_RUNTIME_DIR"), runtime.path().toUtf8());
}

TEST(Programs, CurrentFolderEndsInASeparator) { EXPECT_EQ(currentFolder().back(), kPathSeparator); }

// Without the desktop services (the headless runners) a start fails saying
// why, a document's failure is told at once and the tasks for after the
// command wait for runPendingTasks; installing the services again restores
// the desktop's.
TEST(Programs, WithoutADesktopNothingStartsAndTheTasksWaitForTheirTurn) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Guia.pdf");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    setDefaultProgramStarter(nullptr);
    setDefaultDocumentOpener(nullptr);
    setTaskPoster(nullptr);
    std::string error;
    EXPECT_FALSE(startProgram("/usr/bin/true", &error));
    EXPECT_EQ(error, kNoProgramStarter);
    int failures = 0;
    EXPECT_TRUE(openDocument(path.toStdString(), [&] { ++failures; }));
    EXPECT_EQ(failures, 1);
    int ran = 0;
    runLater([&] {
        ++ran;
        runLater([&] { ran += 10; });
    });
    EXPECT_EQ(ran, 0);
    runPendingTasks();
    EXPECT_EQ(ran, 11);
    platform::desktop::installServices();
    error.clear();
    EXPECT_FALSE(startProgram("/nonexistent/Arxius_models/Vesmora", &error));
    EXPECT_NE(error, kNoProgramStarter);
}

// A calibration made before the program's id changed, in the cache folder of
// an earlier id, is read once into the new folder and kept there; a file
// already in the new folder is the one that counts.
TEST(Programs, TheCalibrationOfAnEarlierIdIsKeptInTheNewFolder) {
    const struct {
        const char* what;
        const char* earlier;   // the earlier folder's file; null: none
        const char* present;   // the new folder's file; null: none
        const char* expected;  // the new folder's file afterwards; null: none
    } cases[] = {
        {"earlier only", " .07\r\n 123\r\n", nullptr, " .07\r\n 123\r\n"},
        {"both", " .07\r\n 123\r\n", " .07\r\n 200\r\n", " .07\r\n 200\r\n"},
        {"neither", nullptr, nullptr, nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home;
        const QString earlier = home.filePath(".cache/brivanto"),
                      now = home.filePath(QString(".cache/") + platform::identity::kId);
        if (c.earlier) {
            ASSERT_TRUE(QDir().mkpath(earlier));
            QFile f(earlier + "/Optim_boles.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.earlier);
        }
        if (c.present) {
            ASSERT_TRUE(QDir().mkpath(now));
            QFile f(now + "/Optim_boles.txt");
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(c.present);
        }
        ScopedEnv env;
        env.set("HOME", home.path().toUtf8());
        env.set("XDG_CACHE_HOME", QByteArray());
        env.set("XDG_RUNTIME_DIR", QByteArray());
        EXPECT_EQ(calibrationFilePath(), (now + "/Optim_boles.txt").toStdString());
        QFile after(now + "/Optim_boles.txt");
        if (c.expected) {
            ASSERT_TRUE(after.open(QIODevice::ReadOnly));
            EXPECT_EQ(after.readAll(), QByteArray(c.expected));
        } else {
            EXPECT_FALSE(after.exists());
        }
        if (c.earlier) {
            EXPECT_TRUE(QFile::exists(earlier + "/Optim_boles.txt"));
        }
    }
}
