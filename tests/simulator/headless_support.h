// SPDX-License-Identifier: GPL-3.0-or-later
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

#include "support/script_process.h"

namespace testing_support {

// Feeds `commands` to the simulator's runner and waits for it to end.
inline HeadlessRun runHeadless(const QByteArray& commands, const QStringList& args = {}) {
    return runScript(QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-headless"), commands, args);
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
