// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// Measured solubilities in water of the real substances the simulator's six
// solids stand for, in grams of solute per 100 g of water, as the standard
// tables give them (Perry's Chemical Engineers' Handbook, section 2,
// "Solubilities of inorganic compounds in water"; the same values are in
// Lange's Handbook of Chemistry). Copper sulphate crystallizes from water as
// the pentahydrate CuSO4·5H2O; the tables give its solubility as grams of the
// anhydrous salt.
#include <QString>
#include <Qt>

namespace solubility {

struct Point {
    int t;     // °C
    double s;  // g per 100 g of water
};

enum class Marker { Circle, Square, Triangle };

struct Curve {
    const char* simulatorName;  // the program's own name of the solid
    const char* substance;
    const char* label;  // in the plot's legend
    const Point* data;
    int points;
    bool plotted;
    Qt::PenStyle style;
    Marker marker;
    const char* note;  // for the substances without a curve
};

inline constexpr Point kSodiumChloride[] = {{0, 35.7},  {10, 35.8}, {20, 36.0}, {30, 36.3}, {40, 36.6}, {50, 37.0},
                                            {60, 37.3}, {70, 37.8}, {80, 38.4}, {90, 39.0}, {100, 39.8}};
inline constexpr Point kPotassiumNitrate[] = {{0, 13.3}, {10, 20.9}, {20, 31.6}, {30, 45.8}, {40, 63.9}, {50, 85.5},
                                              {60, 110}, {70, 138},  {80, 169},  {90, 202},  {100, 246}};
inline constexpr Point kCopperSulphate[] = {{0, 14.3}, {20, 20.7}, {40, 28.5}, {60, 40.0}, {80, 55.0}, {100, 75.4}};

inline constexpr Curve kCurves[] = {
    {"Sal comuna", "clorur de sodi, NaCl", "clorur de sodi, NaCl", kSodiumChloride, 11, true, Qt::SolidLine,
     Marker::Circle, ""},
    {"Pols de marbre", "carbonat de calci, CaCO<sub>3</sub>", "", nullptr, 0, false, Qt::SolidLine, Marker::Circle,
     "pràcticament insoluble: uns 0,001 g a qualsevol temperatura"},
    {"Sulfat cúpric", "sulfat de coure(II) pentahidratat, CuSO<sub>4</sub>·5H<sub>2</sub>O (*)",
     "sulfat de coure(II), CuSO₄·5H₂O (g de CuSO₄)", kCopperSulphate, 6, true, Qt::DashLine, Marker::Square, ""},
    {"Pols de guix", "sulfat de calci dihidratat, CaSO<sub>4</sub>·2H<sub>2</sub>O", "", nullptr, 0, false,
     Qt::SolidLine, Marker::Circle, "molt poc soluble: uns 0,2 g, gairebé igual de 0 °C a 100 °C"},
    {"Sorra", "diòxid de silici (quars), SiO<sub>2</sub>", "", nullptr, 0, false, Qt::SolidLine, Marker::Circle,
     "insoluble"},
    {"Nitrat potàssic", "nitrat de potassi, KNO<sub>3</sub>", "nitrat de potassi, KNO₃", kPotassiumNitrate, 11, true,
     Qt::DotLine, Marker::Triangle, ""},
};

// The value at `t` as the table prints it, with a decimal comma.
inline QString valueAt(const Curve& c, int t) {
    for (int i = 0; i < c.points; ++i)
        if (c.data[i].t == t) return QString::number(c.data[i].s, 'f', c.data[i].s >= 100 ? 0 : 1).replace('.', ',');
    return "–";
}

}  // namespace solubility
