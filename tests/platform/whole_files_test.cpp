// SPDX-License-Identifier: GPL-3.0-or-later
// Files written whole or not at all: a settings file, a note or a report is
// written to a hidden temporary file beside its name and renamed over it
// once whole. Tried on a tiny file system that fills up, with a folder or a
// file in the way, and with a writer killed in the middle.
#include <gtest/gtest.h>

#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <cerrno>
#include <csignal>
#include <string>

#include "platform/system/Identity.h"
#include "platform/system/TextFile.h"
#include "platform/system/UserFiles.h"
#include "platform/system/WordProcessor.h"
#include "support/tiny_file_system.h"

using namespace platform;
using testing_support::TinyFileSystem;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

void put(const QString& path, const QByteArray& bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Every name in `folder`, hidden ones included.
QStringList namesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

}  // namespace

TEST(WholeFiles, AWriteReplacesTheFileOnlyWhenWholeAndLeavesNoTemporaryFile) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Optim_boles.txt");
    put(path, "old");
    FileError error;
    ASSERT_TRUE(writeFileWhole(path.toStdString(), "new contents", Existing::Replace, &error));
    EXPECT_EQ(bytesOf(path), QByteArray("new contents"));
    EXPECT_EQ(namesIn(dir.path()), QStringList{"Optim_boles.txt"});
}

// What cannot be written fails with the reason and the file or folder it
// concerns, and leaves what was there as it was.
TEST(WholeFiles, AFailedWriteSaysWhyAndLeavesTheEarlierFileWhole) {
    QTemporaryDir dir;
    const QString folderInTheWay = dir.filePath("a folder");
    ASSERT_TRUE(QDir().mkpath(folderInTheWay + "/inside"));
    const QString existing = dir.filePath("existing.doc");
    put(existing, "the pupil's report");
    const QString fileAsFolder = dir.filePath("plain file");
    put(fileAsFolder, "x");
    const struct {
        const char* what;
        QString path;
        Existing mode;
        int code;
        QString concerns;
    } cases[] = {
        {"a folder in the way", folderInTheWay, Existing::Replace, EISDIR, folderInTheWay},
        {"a name already taken", existing, Existing::Keep, EEXIST, existing},
        {"a missing folder", dir.filePath("missing/notes.txt"), Existing::Replace, ENOENT, dir.filePath("missing")},
        {"a file as the folder", fileAsFolder + "/notes.txt", Existing::Replace, ENOTDIR, fileAsFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FileError error;
        EXPECT_FALSE(writeFileWhole(c.path.toStdString(), "new", c.mode, &error));
        EXPECT_EQ(error.code, c.code);
        EXPECT_EQ(error.path, c.concerns.toStdString());
    }
    EXPECT_EQ(bytesOf(existing), QByteArray("the pupil's report"));
    EXPECT_EQ(namesIn(folderInTheWay), QStringList{"inside"});
    EXPECT_EQ(namesIn(dir.path()), (QStringList{"a folder", "existing.doc", "plain file"}));
}

// Run as root, the write is tried by a child that has become an ordinary user.
TEST(WholeFiles, AFolderWithoutWritePermissionIsRefusedWithItsName) {
    QTemporaryDir dir;
    ASSERT_EQ(::chmod(QFile::encodeName(dir.path()).constData(), 0755), 0);
    const QString locked = dir.filePath("locked");
    ASSERT_TRUE(QDir().mkpath(locked));
    put(locked + "/Dades.txt", "notes");
    ASSERT_EQ(::chmod(QFile::encodeName(locked + "/Dades.txt").constData(), 0644), 0);
    ASSERT_EQ(::chmod(QFile::encodeName(locked).constData(), 0555), 0);
    const std::string path = (locked + "/Dades.txt").toStdString();
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        if (geteuid() == 0 && (::setgid(65534) != 0 || ::setuid(65534) != 0)) _exit(2);
        FileError error;
        const bool written = writeFileWhole(path, "new", Existing::Replace, &error);
        _exit(!written && error.code == EACCES && error.path == locked.toStdString() ? 0 : 1);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "1: the write did not fail with EACCES on the folder; 2: no ordinary user";
    EXPECT_EQ(bytesOf(locked + "/Dades.txt"), QByteArray("notes"));
    EXPECT_EQ(namesIn(locked), QStringList{"Dades.txt"});
    ::chmod(QFile::encodeName(locked).constData(), 0700);
}

// On a full disk the settings, the notes and the reports fail with ENOSPC;
// nothing is left under a real name, the earlier file stays whole, and no
// temporary file stays behind.
TEST(WholeFiles, OnAFullDiskNothingIsLeftUnderARealName) {
    TinyFileSystem disk(64);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    put(disk.path("Optim_boles.txt"), " .07\r\n 120\r\n");
    disk.fill();
    const QStringList before = namesIn(disk.path());

    FileError error;
    EXPECT_FALSE(writeLines(disk.path("Optim_boles.txt").toStdString(), {" .07", std::string(100000, '9')}, &error));
    EXPECT_EQ(error.code, ENOSPC);
    EXPECT_EQ(error.path, disk.path().toStdString());
    EXPECT_EQ(bytesOf(disk.path("Optim_boles.txt")), QByteArray(" .07\r\n 120\r\n"));

    EXPECT_FALSE(
        writeFileWhole(disk.path("report.rtf").toStdString(), std::string(100000, 'r'), Existing::Keep, &error));
    EXPECT_EQ(error.code, ENOSPC);
    EXPECT_EQ(namesIn(disk.path()), before);
}

TEST(WholeFiles, TheNotesAndAReportOnAFullDiskLeaveNothingAndSayWhy) {
    TinyFileSystem disk(64);
    if (!disk.mounted()) GTEST_SKIP() << "no tmpfs can be mounted here (needs root)";
    QTemporaryDir source, config;
    const QString shipped = source.filePath("Dades.txt");
    put(shipped, QByteArray(100000, 'n'));
    const QString templ = source.filePath("InformFitxa.doc");
    put(templ, "{\\rtf1 " + QByteArray(100000, 't') + "}");
    ASSERT_TRUE(QDir().mkpath(disk.path("data")) && QDir().mkpath(disk.path("Documents")));
    disk.fill();
    put(config.filePath("user-dirs.dirs"), "XDG_DOCUMENTS_DIR=\"" + disk.path("Documents").toUtf8() + "\"\n");
    const QByteArray oldData = qgetenv("XDG_DATA_HOME"), oldConfig = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_DATA_HOME", disk.path("data").toUtf8());
    qputenv("XDG_CONFIG_HOME", config.path().toUtf8());

    std::string notes;
    FileError error;
    EXPECT_FALSE(userCopyOf("Dades.txt", shipped.toStdString(), notes, &error));
    EXPECT_EQ(error.code, ENOSPC);

    DesktopWordProcessor word;
    EXPECT_FALSE(word.openDocument(templ.toStdString()));
    const WordApplication::Failure failure = word.lastFailure();
    EXPECT_EQ(failure.step, WordApplication::Failure::Step::WriteDocument);
    EXPECT_EQ(failure.error.code, ENOSPC);
    EXPECT_EQ(failure.error.path, newDocumentsFolder());

    const QString reports = QString::fromStdString(newDocumentsFolder());
    qputenv("XDG_DATA_HOME", oldData);
    qputenv("XDG_CONFIG_HOME", oldConfig);
    // No empty notes, no empty report, no temporary file.
    EXPECT_TRUE(namesIn(disk.path("data/") + identity::kId).isEmpty());
    EXPECT_TRUE(namesIn(reports).isEmpty());
}

// A writer killed at any moment leaves the earlier file or the new one,
// whole, under the real name, never part of one.
TEST(WholeFiles, AWriterKilledInTheMiddleLeavesTheEarlierFileWhole) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Dades.txt");
    const std::string earlier(1 << 20, 'a'), later(32 << 20, 'b');
    put(path, QByteArray::fromStdString(earlier));
    for (int round = 0; round < 3; ++round) {
        SCOPED_TRACE(round);
        const pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            for (;;) writeFileWhole(path.toStdString(), later, Existing::Replace);
        }
        // Killed once its temporary file has begun to fill.
        bool writing = false;
        for (int k = 0; k < 2000 && !writing; ++k) {
            for (const QString& name : namesIn(dir.path()))
                if (name.startsWith(".Dades.txt.") && QFileInfo(dir.filePath(name)).size() > 0) writing = true;
            if (!writing) usleep(1000);
        }
        ::kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        EXPECT_TRUE(writing);
        const QByteArray now = bytesOf(path);
        EXPECT_TRUE(now == QByteArray::fromStdString(earlier) || now == QByteArray::fromStdString(later))
            << "a file of " << now.size() << " bytes under the real name";
        // What the killed writer left is hidden beside it, never under the name.
        for (const QString& name : namesIn(dir.path()))
            if (name != "Dades.txt") {
                EXPECT_TRUE(name.startsWith(".Dades.txt.") && name.endsWith(".tmp")) << name.toStdString();
                QFile::remove(dir.filePath(name));
            }
        put(path, QByteArray::fromStdString(earlier));
    }
}
