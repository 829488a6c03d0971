// SPDX-License-Identifier: GPL-3.0-or-later
#include "Readout.h"

#include <cstdio>
#include <cstdlib>

#include "Separacio.h"

namespace vesmora {

int WaterTemperature(const Separacio& f) {
    const std::string& shown = f.txtTemp.text();
    int value = 0;
    char extra = 0;
    if (std::sscanf(shown.c_str(), "%d%c", &value, &extra) == 1) return value;
    return f.Temperature;
}

Measurement ReadMeasurement(const Separacio& f) { return Measure(f, WaterTemperature(f)); }

std::string CatalanNumber(double value, int decimals) {
    char text[64];
    std::snprintf(text, sizeof text, "%.*f", decimals, value);
    std::string out = text;
    // A value that rounds to nothing reads as 0, not as -0.
    if (out[0] == '-' && std::strtod(text, nullptr) == 0) out.erase(0, 1);
    for (char& c : out)
        if (c == '.') c = ',';
    return out;
}

std::vector<std::string> ReadoutLines(const Measurement& m) {
    std::vector<std::string> lines;
    const auto place = [&lines](bool exists, const char* name, int n) {
        if (exists) lines.push_back(std::string(name) + ": " + std::to_string(n));
    };
    if (!m.hasSolid) {
        lines.push_back("Encara no s'ha triat cap sòlid.");
    } else {
        place(m.hasBlock, "Al bloc de sòlid", m.block);
        place(true, "Dissolt al vas", m.dissolved);
        place(!m.hasBlock, "Sense dissoldre al fons", m.undissolved);
        place(m.hasFilter, "A l'embut", m.funnel);
        place(m.hasFilter, "Passat al recipient", m.receiver);
        place(m.hasCrystal1, "Al cristall 1", m.crystal1);
        place(m.hasCrystal2, "Al cristall 2", m.crystal2);
        lines.push_back("dissolt: " + std::to_string(m.dissolvedTotal) + " de " + std::to_string(m.solid) +
                        " — aquest sòlid en pot dissoldre " + std::to_string(m.dissolvable) + " a " +
                        std::to_string(m.temperature) + " °C");
    }
    lines.push_back("Temperatura de l'aigua: " + std::to_string(m.temperature) + " °C");
    lines.push_back("Líquid que queda al vas: " + CatalanNumber(m.liquidPercent, 0) + " %");
    lines.push_back("Temps: " + CatalanNumber(m.seconds, 2) + " s");
    return lines;
}

}  // namespace vesmora
