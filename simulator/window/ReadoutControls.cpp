// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadoutControls.h"

#include <cerrno>
#include <filesystem>

#include "Documents.h"
#include "FailureText.h"
#include "Readout.h"
#include "Separacio.h"
#include "platform/system/Programs.h"
#include "platform/system/Reasons.h"
#include "platform/system/WordProcessor.h"
#include "platform/toolkit/Desktop.h"
#include "simulator/core/MeasurementsCsv.h"

namespace vesmora {

namespace {

// The state a reading depends on, as bytes: equal states give equal readings.
std::string StateRead(const Separacio& f) {
    const World& w = f.world;
    const double values[] = {static_cast<double>(f.TickCount),         static_cast<double>(f.SolidKind),
                             static_cast<double>(f.MixState),          static_cast<double>(f.FiltrationSetup),
                             static_cast<double>(f.CrystalSeeds),      static_cast<double>(f.Crystal1Last),
                             static_cast<double>(f.Crystal2First),     static_cast<double>(f.Crystal2Last),
                             static_cast<double>(f.DissolvedCount),    static_cast<double>(f.PourCount),
                             static_cast<double>(WaterTemperature(f)), static_cast<double>(w.LiquidHeight),
                             static_cast<double>(w.SolidCount),        static_cast<double>(f.DissolvableFraction)};
    return std::string(reinterpret_cast<const char*>(values), sizeof values);
}

void TakeReading(Separacio& f) {
    f.Mesures.lastState = StateRead(f);
    AddReading(f.Mesures, ReadMeasurement(f), f.TickCount);
}

void ShowFailure(const std::string& detail) { platform::messageBox(kProcessFailed + "\n" + detail); }

// Writes the CSV whole under a new name in the reports' folder; its path, or false with the reason.
bool WriteMeasurements(const std::string& bytes, std::string& path, platform::FileError& error) {
    const std::string folder = platform::newDocumentsFolder();
    std::error_code made;
    std::filesystem::create_directories(folder, made);
    if (!std::filesystem::is_directory(folder)) {
        error = {made ? made.value() : ENOTDIR, folder};
        path = folder;
        return false;
    }
    return platform::writeNewFile(folder, "Mesures", "csv", bytes, path, error);
}

}  // namespace

void MesuresLectura_Click(Separacio& f) {
    f.Mesures.showWindow();
    f.Mesures.activate();
    f.Mesures.tmrLectura.setEnabled(true);
    TakeReading(f);
}

bool ReadingDue(const Separacio& f) { return ReadoutOpen(f.Mesures) && StateRead(f) != f.Mesures.lastState; }

void tmrLectura_Timer(Separacio& f) {
    if (ReadingDue(f)) TakeReading(f);
}

void MesuresLinia_Click(Separacio& f, int k) {
    bool& drawn = f.Mesures.drawn.at(k);
    drawn = !drawn;
    f.MesuresLinia.at(k)->setChecked(drawn);
    if (f.Mesures.loaded()) ShowReadings(f.Mesures);
}

void ClearReadings(Separacio& f) {
    f.Mesures.readings.clear();
    f.Mesures.lastReadingTick = -1;
    if (ReadoutOpen(f.Mesures))
        TakeReading(f);
    else if (f.Mesures.loaded())
        ShowReadings(f.Mesures);
}

std::string MeasurementsNotSavedText(int code, const std::string& path) {
    return "No s'han pogut desar les mesures a «" + path + "»: " + platform::reasonText(code) + ". " +
           WriteAdvice(code);
}

void cmdDesar_Click(Separacio& f) {
    TakeReading(f);
    std::string path;
    platform::FileError error;
    if (!WriteMeasurements(MeasurementsCsv(f.Mesures.readings), path, error)) {
        ShowFailure(MeasurementsNotSavedText(error.code, error.path.empty() ? path : error.path));
        return;
    }
    if (!platform::openDocument(path, [path] { ShowFailure(NotOpenedText(path)); })) ShowFailure(NotOpenedText(path));
}

}  // namespace vesmora
