// SPDX-License-Identifier: GPL-3.0-or-later
#include "ExperimentSource.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QRegularExpression>
#include <algorithm>
#include <optional>

namespace documents {

namespace {

QStringList splitBars(const QString& text) {
    QStringList parts = text.split('|');
    for (QString& p : parts) p = p.trimmed();
    return parts;
}

// "[VALUE] command" belongs to the run of VALUE only; "{value}" is the value.
std::optional<QString> commandFor(const QString& line, const QString& value) {
    QString command = line.trimmed();
    if (command.startsWith('[')) {
        const int end = command.indexOf(']');
        if (end < 0 || command.mid(1, end - 1) != value) return std::nullopt;
        command = command.mid(end + 1).trimmed();
    }
    return command.replace("{value}", value);
}

struct Filtered {
    int onFilter = 0, below = 0;
};
Filtered filtered(const QJsonObject& d) {
    Filtered f;
    const QJsonObject geometry = d["filtration"].toObject();
    for (const auto& v : d["particles"].toArray()) {
        const QJsonObject p = v.toObject();
        if (p["x"].toDouble() < geometry["ReceiverLeft"].toDouble()) continue;  // still in the first beaker
        if (p["y"].toDouble() < geometry["ReceiverSurfaceY"].toDouble())
            ++f.onFilter;
        else
            ++f.below;
    }
    return f;
}

QString field(const QString& name, const QString& value, const QJsonObject& d) {
    const QJsonObject crystals = d["crystals"].toObject();
    const int solid = d["SolidCount"].toInt(), dissolved = d["DissolvedCount"].toInt();
    if (name == "value") return value;
    if (name == "DissolvedCount") return QString::number(dissolved);
    if (name == "SolidCount") return QString::number(solid);
    if (name == "Undissolved") return QString::number(solid - dissolved);
    if (name == "lblMescla") return d["lblMescla"].toString();
    if (name == "OnFilter") return QString::number(filtered(d).onFilter);
    if (name == "Below") return QString::number(filtered(d).below);
    if (name == "OnFloor") {
        // Lying on the floor: no higher above the lowest particle than a block stands.
        double lowest = -1e9;
        for (const auto& v : d["particles"].toArray()) lowest = std::max(lowest, v.toObject()["y"].toDouble());
        int n = 0;
        for (const auto& v : d["particles"].toArray())
            n += v.toObject()["y"].toDouble() >=
                 lowest - (d["ParticlesPerSide"].toDouble() + 1) * d["Diameter"].toDouble();
        return QString::number(n);
    }
    if (name == "Crystal1") return crystals["txtNombrePS0"].toString();
    if (name == "Crystal2") return crystals["txtNombrePS1"].toString();
    if (name == "InCrystals")
        return QString::number(crystals["txtNombrePS0"].toString().toInt() +
                               crystals["txtNombrePS1"].toString().toInt());
    return "{" + name + "?}";
}

}  // namespace

QString Experiment::script(const QString& value) const {
    QString text = "# " + id + (value.isEmpty() ? "" : ", " + value) + "\n";
    for (const Step& step : steps)
        for (const QString& line : step.script)
            if (const auto command = commandFor(line, value)) text += *command + "\n";
    // The readout at the end, which the guide gives over many seeds.
    return text + "measure measure.json\ndump final.json\n";
}

bool Experiment::hasResults() const {
    return std::any_of(row.begin() + std::min<qsizetype>(1, row.size()), row.end(),
                       [](const QString& c) { return !c.isEmpty(); });
}

QList<Picture> Experiment::picturesOf(const QString& value) const {
    QList<Picture> mine;
    for (const Picture& p : pictures)
        if (p.value == value) mine << p;
    return mine;
}

Experiment readExperiment(const QString& path, QString* error) {
    Experiment e;
    e.id = QFileInfo(path).completeBaseName();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        *error = "cannot read " + path;
        return e;
    }
    int lineNumber = 0;
    const auto fail = [&](const QString& why) {
        *error = QString("%1:%2: %3").arg(path).arg(lineNumber).arg(why);
        e.steps.clear();
        return e;
    };
    for (const QString& raw : QString::fromUtf8(file.readAll()).split('\n')) {
        ++lineNumber;
        if (raw.trimmed().isEmpty() || raw.startsWith('#')) continue;
        if (raw.startsWith("    ")) {
            if (e.steps.isEmpty()) return fail("a command before the first step");
            e.steps.last().script << raw.trimmed();
            continue;
        }
        const int colon = raw.indexOf(':');
        if (colon < 0) return fail("a line without a field name");
        const QString key = raw.left(colon).trimmed(), text = raw.mid(colon + 1).trimmed();
        if (key == "number")
            e.number = text.toInt();
        else if (key == "title")
            e.title = text;
        else if (key == "aim")
            e.aim = text;
        else if (key == "question")
            e.question = text;
        else if (key == "prediction")
            e.prediction = text;
        else if (key == "conclusion")
            e.conclusion = text;
        else if (key == "answer")
            e.answer = text;
        else if (key == "teacher")
            e.teacherNote = text;
        else if (key == "vary") {
            const int equals = text.indexOf('=');
            if (equals < 0) return fail("vary: NAME = VALUE | VALUE ...");
            e.vary = text.left(equals).trimmed();
            e.values = splitBars(text.mid(equals + 1));
        } else if (key == "columns")
            e.columns = splitBars(text);
        else if (key == "row")
            e.row = splitBars(text);
        else if (key == "rows")
            e.rows = splitBars(text);
        else if (key == "step")
            e.steps << Step{text, {}};
        else if (key == "picture") {
            const QStringList parts = splitBars(text);
            if (parts.size() != 4) return fail("picture: FILE | VALUE | CLAIMS | CAPTION");
            e.pictures << Picture{parts[0], parts[1], parts[2].split(',', Qt::SkipEmptyParts), parts[3]};
            for (QString& c : e.pictures.last().claims) c = c.trimmed();
        } else
            return fail("unknown field " + key);
    }
    if (e.values.isEmpty()) e.values << QString();
    if (e.number <= 0 || e.title.isEmpty() || e.question.isEmpty() || e.prediction.isEmpty() || e.steps.isEmpty())
        return fail("an experiment needs a number, a title, a question, a prediction and steps");
    if (e.columns.size() != e.row.size()) return fail("the table's columns and row differ in length");
    for (const Picture& p : e.pictures) {
        if (!e.values.contains(p.value)) return fail("picture " + p.file + " of a run that is not made");
        if (!e.script(p.value).contains("png " + p.file + "\n")) return fail("picture " + p.file + " is not taken");
    }
    return e;
}

QList<Experiment> readExperiments(const QString& folder, QString* error) {
    QList<Experiment> all;
    for (const QFileInfo& f : QDir(folder).entryInfoList({"*.exp"}, QDir::Files, QDir::Name)) {
        all << readExperiment(f.filePath(), error);
        if (all.last().steps.isEmpty()) return {};
    }
    std::sort(all.begin(), all.end(), [](const Experiment& a, const Experiment& b) { return a.number < b.number; });
    return all;
}

QString cell(const QString& format, const QString& value, const QJsonObject& final) {
    static const QRegularExpression fieldName("\\{([A-Za-z0-9]+)\\}");
    QString out;
    qsizetype last = 0;
    for (auto it = fieldName.globalMatch(format); it.hasNext();) {
        const auto m = it.next();
        out += format.mid(last, m.capturedStart() - last) + field(m.captured(1), value, final);
        last = m.capturedEnd();
    }
    return out + format.mid(last);
}

QString html(const QString& text) {
    QString out = text.toHtmlEscaped();
    static const QRegularExpression bold("\\*\\*(.+?)\\*\\*");
    return out.replace(bold, "<b>\\1</b>");
}

}  // namespace documents
