// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The invariants of the simulator's state, checked on a dump of the headless
// runner: counts in range, index lists without duplicates, every dissolved
// particle inside the vessel the region rule gives it, no number lost.
#include <QJsonArray>
#include <QJsonObject>
#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace testing_support {

// The problems found in one dump; empty when it is sound.
inline std::vector<std::string> stateProblems(const QJsonObject& s) {
    std::vector<std::string> problems;
    const auto bad = [&](const std::string& what) { problems.push_back(what); };
    const int solid = s["SolidCount"].toInt(-1), dissolved = s["DissolvedCount"].toInt(-1);
    if (solid < 0 || solid > 401) bad("SolidCount " + std::to_string(solid));
    if (dissolved < 0 || dissolved > std::max(solid, 0)) bad("DissolvedCount " + std::to_string(dissolved));

    // `name` holds `size` particles of the solid, the first `used` of them
    // all different.
    const auto indexList = [&](const char* name, int size, int used) {
        const QJsonArray list = s[name].toArray();
        if (list.size() != size)
            bad(std::string(name) + " has " + std::to_string(list.size()) + " entries, not " + std::to_string(size));
        std::set<int> seen;
        for (int k = 0; k < list.size(); ++k) {
            const int p = list[k].toInt(-1);
            if (!list[k].isDouble() || p < 0 || p >= solid) bad(std::string(name) + " holds " + std::to_string(p));
            if (k < used && !seen.insert(p).second) bad(std::string(name) + " holds " + std::to_string(p) + " twice");
        }
    };
    // The release order is written whole when the block lands. From then on
    // every entry can be read: the release takes them from DissolvedCount on,
    // a crystal's nucleus is looked for among all of them, the motion takes
    // the first DissolvedCount. Before the landing (the block waiting on its
    // plate, where the tools can make it smaller, or falling) nothing reads it
    // and its entries are what the last block left, so none is checked then.
    const bool onPlate = s["menus"].toObject()["MesclaDSolid"].toObject()["enabled"].toBool();
    const bool landed = !onPlate && !s["SolidFalling"].toBool() && s["circles"].toInt() > 1;
    const QJsonArray order = s["ReleaseOrder"].toArray();
    if (order.size() != solid)
        bad("ReleaseOrder has " + std::to_string(order.size()) + " entries, not " + std::to_string(solid));
    if (landed) indexList("ReleaseOrder", solid, s["Releasing"].toBool() ? solid : dissolved);
    indexList("DissolvedList", dissolved, dissolved);

    const QJsonObject v = s["vessels"].toObject();
    const double D = s["Diameter"].toDouble(), R = v["BeakerRadius"].toDouble();
    if (!(D > 0) || !(R > D)) bad("Diameter " + std::to_string(D) + ", BeakerRadius " + std::to_string(R));
    int states0 = 0;
    // Circle 0 is the template of the array and always there; the solid's
    // particles exist once a solid is prepared and its circles are made.
    const QJsonArray particles = s["circles"].toInt() > 1 ? s["particles"].toArray() : QJsonArray();
    for (const QJsonValue& pv : particles) {
        const QJsonObject p = pv.toObject();
        const std::string who = "particle " + std::to_string(p["i"].toInt());
        for (const char* key : {"x", "y", "z", "vx", "vy", "vz", "size", "left", "top"})
            if (!p[key].isDouble() || !std::isfinite(p[key].toDouble())) bad(who + ": " + key + " is not a number");
        const int state = p["state"].toInt(99);
        if (state != 0 && state != -1) bad(who + ": state " + std::to_string(state));
        if (state != 0) continue;
        ++states0;
        // The region rule of the wall step, and the vessel's frame.
        const double x = p["x"].toDouble(), y = p["y"].toDouble(), z = p["z"].toDouble();
        const char* vessel = x < v["ReceiverLeft"].toDouble()       ? "Beaker"
                             : y < v["ReceiverSurfaceY"].toDouble() ? "Funnel"
                                                                    : "Receiver";
        const std::string name = vessel;
        const double left = v[QString::fromStdString(name + "Left")].toDouble();
        const double surface = v[QString::fromStdString(name + "SurfaceY")].toDouble();
        double height = std::max(
            0.0, v[QString::fromStdString(name == "Beaker" ? "LiquidHeight" : name + "LiquidHeight")].toDouble());
        // A particle that passed the filter in this tick keeps its depth below
        // the funnel's surface, less than the funnel's level (or one diameter
        // at the drain's last tick), which can lie below the receiving
        // vessel's floor while it fills: its next wall step brings it in.
        if (name == "Receiver") height = std::max({height, v["FunnelLiquidHeight"].toDouble(), D});
        // One diameter of slack: a level lowered in this tick is caught up with at the next wall step.
        const double dx = x + D / 2 - left - R, dz = z + D / 2 - R;
        const bool inside =
            std::sqrt(dx * dx + dz * dz) <= R - D / 2 + D && y >= surface - D - D && y <= surface + height - D + D;
        if (!inside)
            bad(who + " is outside the " + name + " (x " + std::to_string(x) + ", y " + std::to_string(y) + ", z " +
                std::to_string(z) + ")");
    }
    if (!particles.isEmpty() && states0 != dissolved && !s["SolidFalling"].toBool() && !s["Releasing"].toBool() &&
        !s["CrystallizationSetup"].toBool())
        bad(std::to_string(states0) + " particles dissolved, DissolvedCount " + std::to_string(dissolved));
    return problems;
}

}  // namespace testing_support
