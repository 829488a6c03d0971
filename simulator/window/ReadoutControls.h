// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The readout window's commands: opening it, the readings taken while it is
// open, clearing them at the reset and saving them for the spreadsheet.
#include <string>

namespace vesmora {

class Separacio;

// "Lectura i gràfica": opens the window (or brings it to the front) and reads the state now.
void MesuresLectura_Click(Separacio& f);

// Whether what the readout reads has changed since the last reading: the
// experiment's clock, the stage, the counts the processes keep, the
// temperature and the level. Cheap, and no particle is looked at.
bool ReadingDue(const Separacio& f);

// The readout's timer: a reading when one is due.
void tmrLectura_Timer(Separacio& f);

// "Gràfica: ...": the graph draws line k or leaves it out, and the item says which.
void MesuresLinia_Click(Separacio& f, int k);

// The reset: the readings of the experiment before are gone.
void ClearReadings(Separacio& f);

// "Desar les mesures": writes every reading as a new CSV file in the
// reports' folder and hands it to the desktop (the page offers it as a
// download); a file that cannot be written is told, and none is left.
void cmdDesar_Click(Separacio& f);

// The message of measurements that could not be saved at `path`.
std::string MeasurementsNotSavedText(int code, const std::string& path);

}  // namespace vesmora
