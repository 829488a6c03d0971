// SPDX-License-Identifier: GPL-3.0-or-later
// The readout of "measure" against the particles of the dump taken at the same
// moment, for every experiment of documents/experiments and every runner script
// of the pictures and the tests: the counts are recomputed here from each
// particle's state and position, by the places' own rules, and must agree.
#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QTemporaryDir>
#include <cmath>

namespace {

const QString kRunner = QStringLiteral(BRIVANTO_BUILD_DIR "/vesmora-headless");
const QString kMakeDocuments = QStringLiteral(BRIVANTO_BUILD_DIR "/make-documents");
const QString kSources = QStringLiteral(BRIVANTO_SOURCE_DIR);

QJsonObject readJson(const QString& path) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    return QJsonDocument::fromJson(f.readAll()).object();
}

// Every script: the runs of each experiment, written by make-documents, and the
// runner scripts of the documents' pictures, the screenshots and the tools.
QStringList allScripts(const QString& expanded) {
    QProcess p;
    p.start(kMakeDocuments, {"scripts", kSources + "/documents", expanded});
    EXPECT_TRUE(p.waitForFinished(60000));
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    QStringList scripts;
    for (QDirIterator it(expanded, {"script.txt"}, QDir::Files, QDirIterator::Subdirectories); it.hasNext();)
        scripts << it.next();
    EXPECT_GE(scripts.size(), 9);
    for (const char* folder : {"/documents/shots", "/packaging/screenshots", "/tools/scripts"})
        for (const QFileInfo& f : QDir(kSources + folder).entryInfoList({"*.txt"}, QDir::Files, QDir::Name))
            scripts << f.filePath();
    scripts.sort();
    return scripts;
}

// The script with a readout and a dump after every command that lets time pass
// and at its end; pictures are left out, they change nothing.
QByteArray withReadings(const QString& path, int& readings) {
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
    QByteArray out;
    readings = 0;
    const auto read = [&] {
        out += "measure m" + QByteArray::number(readings) + ".json\ndump d" + QByteArray::number(readings) + ".json\n";
        ++readings;
    };
    for (const QByteArray& raw : f.readAll().split('\n')) {
        const QByteArray line = raw.trimmed();
        if (line.startsWith("png ")) continue;
        out += line + "\n";
        if (line.startsWith("tick") || line.startsWith("timer ")) read();
    }
    read();
    return out;
}

struct Counts {
    int block = 0, dissolved = 0, undissolved = 0, funnel = 0, receiver = 0, crystal1 = 0, crystal2 = 0, all = 0;
};

// The places of the dump's particles: the main beaker left of the receiving
// vessel, the funnel right of it above its surface, the receiving vessel below;
// a crystal is its range of indices; bound grains in the beaker are the block
// until an agitation breaks it up.
Counts countsOfDump(const QJsonObject& d) {
    Counts c;
    const QJsonObject filtration = d["filtration"].toObject(), crystals = d["crystals"].toObject();
    const int seeds = crystals["CrystalSeeds"].toInt();
    const int last1 = crystals["Crystal1Last"].toInt(), first2 = crystals["Crystal2First"].toInt(),
              last2 = crystals["Crystal2Last"].toInt();
    for (const auto& v : d["particles"].toArray()) {
        const QJsonObject p = v.toObject();
        const int i = p["i"].toInt();
        const bool dissolved = p["state"].toInt() == 0;
        c.all += dissolved;
        if (d["FiltrationSetup"].toBool() && p["x"].toDouble() >= filtration["ReceiverLeft"].toDouble())
            ++(p["y"].toDouble() < filtration["ReceiverSurfaceY"].toDouble() ? c.funnel : c.receiver);
        else if (dissolved)
            ++c.dissolved;
        else if (seeds >= 1 && i <= last1)
            ++c.crystal1;
        else if (seeds >= 2 && i >= first2 && i <= last2)
            ++c.crystal2;
        else
            ++(d["MixState"].toInt() == -1 ? c.block : c.undissolved);
    }
    return c;
}

// Whether the readout `m` says what the dump `d` holds; the first difference otherwise.
std::string disagreement(const QJsonObject& m, const QJsonObject& d) {
    const auto differs = [&m](const char* key, double expected) -> std::string {
        if (!m.contains(key)) return std::string(key) + " missing";
        if (std::abs(m[key].toDouble() - expected) > 1e-9 * std::max(1.0, std::abs(expected)))
            return std::string(key) + " " + std::to_string(m[key].toDouble()) + " instead of " +
                   std::to_string(expected);
        return {};
    };
    const auto absent = [&m](const char* key) -> std::string {
        return m.contains(key) ? std::string(key) + " where that place does not exist" : std::string();
    };
    std::vector<std::string> found;
    const double initial = static_cast<float>(3800 * d["ScreenScale"].toDouble());
    found.push_back(differs("liquidPercent", 100 * d["LiquidHeight"].toDouble() / initial));
    found.push_back(differs("temperature", d["txtTemp"].toString().toInt()));
    if (d["SolidKind"].toInt() == 0) {
        for (const char* key : {"solid", "block", "dissolved", "undissolved", "funnel", "receiver", "crystal1",
                                "crystal2", "inCrystals", "dissolvable", "dissolvedTotal"})
            found.push_back(absent(key));
    } else {
        const Counts c = countsOfDump(d);
        const int solid = d["SolidCount"].toInt();
        const float soluble = static_cast<float>(solid) * static_cast<float>(d["DissolvableFraction"].toDouble());
        const QJsonObject crystals = d["crystals"].toObject();
        const int seeds = crystals["CrystalSeeds"].toInt();
        const bool whole = d["MixState"].toInt() == -1, filter = d["FiltrationSetup"].toBool();
        found.push_back(differs("solid", solid));
        found.push_back(differs("dissolved", c.dissolved));
        found.push_back(differs("dissolvedTotal", c.all));
        found.push_back(differs("dissolvedTotal", d["DissolvedCount"].toInt()));
        found.push_back(differs("dissolvable", std::min<double>(solid, std::ceil(std::max(0.0f, soluble)))));
        found.push_back(whole ? differs("block", c.block) : absent("block"));
        found.push_back(whole ? absent("undissolved") : differs("undissolved", c.undissolved));
        found.push_back(filter ? differs("funnel", c.funnel) : absent("funnel"));
        found.push_back(filter ? differs("receiver", c.receiver) : absent("receiver"));
        found.push_back(seeds >= 1 ? differs("crystal1", c.crystal1) : absent("crystal1"));
        found.push_back(seeds >= 2 ? differs("crystal2", c.crystal2) : absent("crystal2"));
        found.push_back(seeds >= 1 ? differs("inCrystals", c.crystal1 + c.crystal2) : absent("inCrystals"));
        // The crystal growth writes its own counts into the hidden text boxes.
        if (d["CrystalGrowthOn"].toBool() && seeds >= 2) {
            found.push_back(differs("crystal1", crystals["txtNombrePS0"].toString().toInt()));
            found.push_back(differs("crystal2", crystals["txtNombrePS1"].toString().toInt()));
        }
        found.push_back(
            differs("solid", c.block + c.dissolved + c.undissolved + c.funnel + c.receiver + c.crystal1 + c.crystal2));
    }
    for (const std::string& f : found)
        if (!f.empty()) return f;
    return {};
}

TEST(MeasureReadout, EqualsTheCountsOfTheDumpsParticlesInEveryScript) {
    QTemporaryDir expanded;
    const QStringList scripts = allScripts(expanded.path());
    int compared = 0;
    for (const QString& script : scripts) {
        QTemporaryDir work;
        int readings = 0;
        QProcess p;
        p.setWorkingDirectory(work.path());
        p.start(kRunner, {"--fake-clock", "--screen", "1366x768"});
        p.write(withReadings(script, readings));
        p.closeWriteChannel();
        ASSERT_TRUE(p.waitForFinished(60000));
        ASSERT_EQ(p.exitCode(), 0) << script.toStdString() << "\n" << p.readAllStandardError().toStdString();
        for (int k = 0; k < readings; ++k) {
            const QJsonObject m = readJson(work.filePath(QString("m%1.json").arg(k)));
            const QJsonObject d = readJson(work.filePath(QString("d%1.json").arg(k)));
            EXPECT_EQ(disagreement(m, d), "") << script.toStdString() << ", reading " << k;
            ++compared;
        }
    }
    EXPECT_GT(compared, 50);
}

}  // namespace
