// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <QJsonObject>
#include <QString>

namespace documents {

// The cell of the guide's answer table from the readout measured at the end of
// a run played over many seeds (the runner's --seeds output): each number is
// its range, "12–20 (mediana 15)", or the number alone when every seed gave it.
// A field the readout has no number for (the mixture's label, the particles on
// a dry floor) is taken from the single run's final state instead.
QString rangeCell(const QString& format, const QString& value, const QJsonObject& seeds, const QJsonObject& final);

// How many runs the seeds' output was made of.
int seedRuns(const QJsonObject& seeds);

}  // namespace documents
