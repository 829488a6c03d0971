// SPDX-License-Identifier: GPL-3.0-or-later
// Writes one experiment file (.brivanto) for each work proposal of
// documents/experiments/*.exp, so that the simulator can open it ready or as
// a demonstration. The run written is the one the printed proposal pictures
// (else its first value); the pictures and the dump are left out, since they
// are no part of what the pupil does, and each button is waited for before it
// is pressed, so that the file can be done on every screen. Run by hand; the
// results are committed.
//
// usage: make-experiments SOURCES OUTDIR
#include <QDir>
#include <QFile>
#include <QString>
#include <cstdio>

#include "simulator/experiment/ExperimentFile.h"
#include "tools/generators/ExperimentSource.h"

namespace {

// The run of the proposal's first picture, else its first value.
QString runOf(const documents::Experiment& e) {
    return e.pictures.isEmpty() ? e.values.first() : e.pictures.first().value;
}

// "[VALUE] command" for the run of VALUE only, "{value}" its value; no pictures.
std::optional<QString> commandOf(const QString& line, const QString& value) {
    QString command = line.trimmed();
    if (command.startsWith('[')) {
        const qsizetype end = command.indexOf(']');
        if (end < 0 || command.mid(1, end - 1) != value) return std::nullopt;
        command = command.mid(end + 1).trimmed();
    }
    if (command.startsWith("png ") || command.startsWith("dump")) return std::nullopt;
    return command.replace("{value}", value);
}

// What the opening message asks the pupil to do, after the question.
QString whatToDo(const documents::Experiment& e) {
    return QString("Escriu la predicció i segueix els passos de l'experiència %1 de les «Propostes de treball».")
        .arg(e.number);
}

vesmora::Experiment experimentOf(const documents::Experiment& source) {
    const QString value = runOf(source);
    vesmora::Experiment e;
    // The opening message names the experiment and what to do, not the row the
    // demonstration plays: a pupil opens it ready for every row of the table.
    e.title = source.title.toStdString();
    e.question = (source.question + " " + whatToDo(source)).toStdString();
    e.particlesPerSide = 4;
    e.seed = 3;
    for (const documents::Step& step : source.steps) {
        vesmora::ExperimentStep s{step.text.toStdString(), {}};
        for (const QString& line : step.script) {
            const auto command = commandOf(line, value);
            if (!command) continue;
            // A button pressed again after a process (a pour) is waited for: the
            // ticks a process takes depend on the screen.
            if (command->startsWith("press "))
                s.commands.push_back({0, "tick-until-enabled", command->mid(6).trimmed().toStdString()});
            const qsizetype space = command->indexOf(' ');
            s.commands.push_back({0, command->left(space).toStdString(),
                                  space < 0 ? std::string() : command->mid(space + 1).trimmed().toStdString()});
        }
        e.steps.push_back(s);
    }
    return e;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s SOURCES OUTDIR\n", argv[0]);
        return 2;
    }
    QString error;
    const QList<documents::Experiment> all = documents::readExperiments(argv[1], &error);
    if (all.isEmpty()) {
        std::fprintf(stderr, "%s\n", qPrintable(error));
        return 1;
    }
    QDir().mkpath(argv[2]);
    for (const documents::Experiment& source : all) {
        QFile out(QDir(argv[2]).filePath(source.id + ".brivanto"));
        if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate) ||
            out.write(QByteArray::fromStdString(vesmora::experimentText(experimentOf(source)))) < 0) {
            std::fprintf(stderr, "cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
    }
    return 0;
}
