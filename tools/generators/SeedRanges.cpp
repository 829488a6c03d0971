// SPDX-License-Identifier: GPL-3.0-or-later
#include "SeedRanges.h"

#include <QJsonArray>
#include <QRegularExpression>
#include <optional>

#include "ExperimentSource.h"

namespace documents {

namespace {

struct Range {
    double min = 0, median = 0, max = 0;
};

QString number(double v) { return QString::number(v, 'f', v == static_cast<long>(v) ? 0 : 1).replace('.', ','); }

QString text(const Range& r) {
    if (r.min == r.max) return number(r.min);
    return number(r.min) + "–" + number(r.max) + " (mediana " + number(r.median) + ")";
}

// The range of one readout number at the last measure, if the readout had it.
std::optional<Range> rangeOf(const QJsonObject& seeds, const QString& key) {
    const QJsonArray measures = seeds["measures"].toArray();
    if (measures.isEmpty()) return std::nullopt;
    const QJsonObject o = measures.last().toObject()[key].toObject();
    if (o.isEmpty()) return std::nullopt;
    return Range{o["min"].toDouble(), o["median"].toDouble(), o["max"].toDouble()};
}

// The readout's name for a field of the table.
QString readoutKey(const QString& field) {
    static const QHash<QString, QString> keys{
        {"SolidCount", "solid"},  {"DissolvedCount", "dissolved"}, {"OnFilter", "funnel"},      {"Below", "receiver"},
        {"Crystal1", "crystal1"}, {"Crystal2", "crystal2"},        {"InCrystals", "inCrystals"}};
    return keys.value(field);
}

std::optional<Range> fieldRange(const QString& field, const QJsonObject& seeds) {
    if (field == "Undissolved") {
        // What is not dissolved: the block never changes size between seeds, so
        // the range is the block's less that of the dissolved particles.
        const auto solid = rangeOf(seeds, "solid"), dissolved = rangeOf(seeds, "dissolved");
        if (!solid || !dissolved || solid->min != solid->max) return std::nullopt;
        return Range{solid->min - dissolved->max, solid->min - dissolved->median, solid->min - dissolved->min};
    }
    const QString key = readoutKey(field);
    if (key.isEmpty()) return std::nullopt;
    return rangeOf(seeds, key);
}

}  // namespace

QString rangeCell(const QString& format, const QString& value, const QJsonObject& seeds, const QJsonObject& final) {
    static const QRegularExpression fieldName("\\{([A-Za-z0-9]+)\\}");
    QString out;
    qsizetype last = 0;
    for (auto it = fieldName.globalMatch(format); it.hasNext();) {
        const auto m = it.next();
        const auto range = fieldRange(m.captured(1), seeds);
        out += format.mid(last, m.capturedStart() - last) + (range ? text(*range) : cell(m.captured(0), value, final));
        last = m.capturedEnd();
    }
    return out + format.mid(last);
}

int seedRuns(const QJsonObject& seeds) { return seeds["runs"].toInt(); }

}  // namespace documents
