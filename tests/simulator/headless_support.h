#pragma once
// Runs the headless runner as a real process, and reads what it wrote.
#include <gtest/gtest.h>

#include <QColor>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStringList>
#include <climits>

namespace testing_support {

struct HeadlessRun {
    int exitCode = -1;
    QByteArray out, err;
};

// Feeds `commands` to the runner's standard input and waits for it to end.
inline HeadlessRun runHeadless(const QByteArray& commands, const QStringList& args = {}) {
    QProcess p;
    p.start(QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-headless"), args);
    EXPECT_TRUE(p.waitForStarted(10000)) << p.errorString().toStdString();
    p.write(commands);
    p.closeWriteChannel();
    EXPECT_TRUE(p.waitForFinished(60000));
    return {p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, p.readAllStandardOutput(),
            p.readAllStandardError()};
}

inline QJsonObject readJson(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Pixels of exactly colour `c` from column `fromX` on, in the rows above `toY`.
inline int countColour(const QImage& image, QColor c, int fromX = 0, int toY = INT_MAX) {
    int n = 0;
    for (int y = 0; y < std::min(toY, image.height()); ++y)
        for (int x = fromX; x < image.width(); ++x) n += image.pixelColor(x, y) == c;
    return n;
}

}  // namespace testing_support
