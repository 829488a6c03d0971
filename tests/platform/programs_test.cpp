// Starting programs, opening documents and the calibration file's place.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/system/PathSeparator.h"
#include "platform/system/Programs.h"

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

TEST(Programs, OpeningADocumentNeedsTheFileAndTheOpenersConsent) {
    QTemporaryDir dir;
    const QString path = dir.filePath("Guia.pdf");
    std::vector<std::string> opened;
    bool consent = true;
    setDocumentOpener([&](const std::string& p) {
        opened.push_back(p);
        return consent;
    });
    EXPECT_FALSE(openDocument(path.toStdString()));  // no such file: the opener is not asked
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_TRUE(openDocument(path.toStdString()));
    consent = false;
    EXPECT_FALSE(openDocument(path.toStdString()));
    EXPECT_EQ(opened.size(), 2u);
    setDocumentOpener(nullptr);
}

TEST(Programs, TheCalibrationFileLivesInTheUsersRuntimeFolder) {
    QTemporaryDir runtime;
    const QByteArray old = qgetenv("XDG_RUNTIME_DIR");
    qputenv("XDG_RUNTIME_DIR", runtime.path().toUtf8());
    EXPECT_EQ(calibrationFilePath(), QDir(runtime.path()).filePath("Optim_boles.txt").toStdString());
    qputenv("XDG_RUNTIME_DIR", old);
}

TEST(Programs, CurrentFolderEndsInASeparator) {
    EXPECT_EQ(currentFolder().back(), kPathSeparator);
}
