// SPDX-License-Identifier: GPL-3.0-or-later
// Only regular files are read as the launcher's pictures: a named pipe, a
// device or a folder in the place of one is taken for a missing picture at
// once, never waited on, on every screen class.
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "support/script_process.h"

namespace {

const char* const kPictures[] = {
    "FonsAigua.jpg", "SobreAquestTreball.jpg", "SobreAquestTreball800.jpg", "SobreAquestTreball1152.jpg",
    "Recomana.jpg",  "Recomana800.jpg",        "Recomana1152.jpg",
};

// Puts `kind` in the place of every picture of a new Arxius_models folder.
bool makeFolderWith(const QString& root, const QString& kind) {
    const QDir models(QDir(root).filePath("Arxius_models"));
    if (!QDir(root).mkpath("Arxius_models")) return false;
    for (const char* name : kPictures) {
        const QString path = models.filePath(name);
        const QByteArray native = QFile::encodeName(path);
        if (kind == "pipe" && mkfifo(native.constData(), 0600) != 0) return false;
        if (kind == "folder" && !QDir().mkpath(path)) return false;
        if (kind == "device" && !QFile::link("/dev/zero", path)) return false;
    }
    return true;
}

}  // namespace

TEST(LauncherSpecialFiles, APipeDeviceOrFolderInPlaceOfAPictureIsNotWaitedOn) {
    // The first measurement too slow: straight to the title window.
    QByteArray toTitle = "tick\ntick\n";
    for (int k = 0; k < 10; ++k) toTitle += "clock +80\ntick\n";
    for (const char* kind : {"pipe", "device", "folder"}) {
        for (const char* screen : {"800x600", "1024x768", "1280x1024"}) {
            QTemporaryDir work;
            ASSERT_TRUE(makeFolderWith(work.path(), kind)) << kind;
            const testing_support::HeadlessRun r = testing_support::runScript(
                QStringLiteral(LUMARET_HEADLESS), toTitle + "menu FinRecom\nmenu mnuAutor\nclick lblFi\n",
                {"--fake-clock", "--screen", screen, "--calibration", work.filePath("Optim_boles.txt")}, work.path());
            EXPECT_EQ(r.exitCode, 0) << kind << " " << screen << ": " << r.err.toStdString();
        }
    }
}
