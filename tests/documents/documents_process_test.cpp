// SPDX-License-Identifier: GPL-3.0-or-later
// The file and window menus of the real program, run as a process through the
// headless runner from a folder without the shipped documents.
#include <gtest/gtest.h>

#include <QProcess>
#include <QTemporaryDir>

namespace {

TEST(DocumentsProcess, EveryDocumentMissingFromTheCurrentFolderGivesTheMessageAndTheProgramGoesOn) {
    QTemporaryDir dir, data;
    ASSERT_TRUE(dir.isValid() && data.isValid());
    QProcess p;
    p.setWorkingDirectory(dir.path());
    // The pupil's data folder, where the notes would be copied to.
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("XDG_DATA_HOME", data.path());
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-headless"), QStringList{});
    ASSERT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    p.write(
        "menu Document de text\n"
        "menu Exemple\n"
        "menu Fitxa per emplenar\n"
        "menu Presentació\n"
        "menu Introducció teòrica\n"
        "menu Propostes de treball\n"
        "menu Guia didàctica\n"
        "menu Ajuda\n"
        "menu Sal comuna\n"
        "tick 5\n"
        "menu Sortir\n"
        "tick 5\n");
    p.closeWriteChannel();
    ASSERT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(p.exitCode(), 0);
    const QString err = QString::fromUtf8(p.readAllStandardError());
    EXPECT_EQ(err.count("message: El procés requerit ha fallat"), 7) << err.toStdString();
    EXPECT_FALSE(err.contains("no menu item")) << err.toStdString();
}

}  // namespace
