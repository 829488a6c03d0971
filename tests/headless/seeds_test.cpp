// SPDX-License-Identifier: GPL-3.0-or-later
// The runner's --seeds: the minimum, median and maximum of each readout over
// the runs are those of the same script run once with each seed.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QTemporaryDir>
#include <algorithm>
#include <vector>

#include "support/script_process.h"

namespace {

using testing_support::runScript;

const QString kRunner = QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-headless");

const QByteArray kCrystals =
    "menu Sulfat cúpric\nmenu Afegir sòlid\ntick-until-released\nmeasure a.json\nmenu Cristal·lització\n"
    "press Escalfament\ntick-until-released\npress Evaporació del líquid\ntick 200\n"
    "press Cristal.lització\ntick 1500\ndump\npng never.png\necho never\nmeasure b.json\n";

QJsonObject readJson(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

TEST(Seeds, RangesAreThoseOfTheRunsOneByOne) {
    constexpr int kRuns = 5;
    std::vector<QJsonObject> runs;
    for (int s = 3; s < 3 + kRuns; ++s) {
        QTemporaryDir work;
        const auto run = runScript(kRunner, kCrystals, {"--seed", QString::number(s)}, work.path());
        ASSERT_EQ(run.exitCode, 0) << run.err.toStdString();
        runs.push_back(readJson(work.filePath("b.json")));
    }
    QTemporaryDir work;
    const auto all = runScript(kRunner, kCrystals, {"--seed", "3", "--seeds", QString::number(kRuns)}, work.path());
    ASSERT_EQ(all.exitCode, 0) << all.err.toStdString();
    EXPECT_FALSE(all.out.contains("never"));
    EXPECT_TRUE(QDir(work.path()).isEmpty());
    const QJsonObject stats = QJsonDocument::fromJson(all.out).object();
    EXPECT_EQ(stats["runs"].toInt(), kRuns);
    const QJsonArray measures = stats["measures"].toArray();
    ASSERT_EQ(measures.size(), 2);
    EXPECT_EQ(measures[0].toObject()["line"].toInt(), 4);
    for (const char* key : {"crystal1", "crystal2", "dissolved"}) {
        std::vector<double> values;
        for (const auto& run : runs) values.push_back(run[key].toDouble());
        std::sort(values.begin(), values.end());
        const QJsonObject range = measures[1].toObject()[key].toObject();
        EXPECT_EQ(range["min"].toDouble(), values.front()) << key;
        EXPECT_EQ(range["median"].toDouble(), values[kRuns / 2]) << key;
        EXPECT_EQ(range["max"].toDouble(), values.back()) << key;
        EXPECT_EQ(range["runs"].toInt(), kRuns);
        const QString words = values.front() == values.back()
                                  ? QString("sempre %1").arg(values.front())
                                  : QString("entre %1 i %2").arg(values.front()).arg(values.back());
        EXPECT_EQ(range["words"].toString(), words) << key;
    }
}

TEST(Seeds, ABadCountIsRefused) {
    for (const char* n : {"0", "1001", "x", "-2"}) {
        const auto run = runScript(kRunner, "measure\n", {"--seeds", n});
        EXPECT_EQ(run.exitCode, 2) << n;
        EXPECT_TRUE(run.err.contains("--seeds needs a number from 1 to 1000")) << n;
    }
}

}  // namespace
