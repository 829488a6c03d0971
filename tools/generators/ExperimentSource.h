// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One experiment of the work proposals, written once in documents/experiments/:
// the question, the prediction, the steps the pupil follows (each with the
// runner commands that do it), the table to fill, the conclusion and its
// answer (and a note only the teacher's guide prints). The printed steps and the scripts the tests and the pictures run
// both come from it, one script for each value of the thing the pupil varies.
#include <QJsonObject>
#include <QList>
#include <QString>
#include <QStringList>

namespace documents {

struct Step {
    QString text;        // as printed, with **bold** for what the pupil chooses
    QStringList script;  // runner commands; "[VALUE] command" only when the varied thing is VALUE
};

// A picture the script takes, with what it must show and its caption.
struct Picture {
    QString file;
    QString value;       // the run that takes it
    QStringList claims;  // spread, everywhere, floor, liquid, filter, red, crystals, dry
    QString caption;
};

struct Experiment {
    QString id;  // the file's base name
    int number = 0;
    QString title, question, prediction, conclusion, answer, aim;
    QString teacherNote;  // for the guide only, not for the pupils' example report
    QString vary;         // what the pupil varies (the first column)
    QStringList values;   // one run for each; a single empty value when nothing varies
    QStringList columns;  // headings of the table to fill (the first is `vary`)
    QStringList row;      // its cells, from the run: {NAME} fields (see cell())
    QStringList rows;     // rows to fill that are not runs (a path drawn), printed in place of `values`
    QList<Step> steps;
    QList<Picture> pictures;

    // The runner script for one value; it ends by writing final.json.
    QString script(const QString& value) const;
    // The first column of the table the pupil fills.
    QStringList tableRows() const { return rows.isEmpty() ? values : rows; }
    // Whether the runs fill any cell of the table, so that the answers print it.
    bool hasResults() const;
    // The pictures the run of `value` takes.
    QList<Picture> picturesOf(const QString& value) const;
};

// Reads one source; on a fault, returns an experiment without steps and sets `error`.
Experiment readExperiment(const QString& path, QString* error);
// Every source of the folder, in the order of their numbers.
QList<Experiment> readExperiments(const QString& folder, QString* error);

// A table cell for the run of `value` whose last dump is `final`. Fields:
// {value}, {DissolvedCount}, {SolidCount}, {Undissolved}, {lblMescla}, {OnFilter},
// {Below} (particles in the vessel under the funnel), {Crystal1}, {Crystal2},
// {InCrystals}, {LiquidLeft} (share of the liquid left, in %).
QString cell(const QString& format, const QString& value, const QJsonObject& final);

// The printed form of a text: **x** in bold, the rest escaped for HTML.
QString html(const QString& text);

}  // namespace documents
