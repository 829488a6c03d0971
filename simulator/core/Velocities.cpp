// SPDX-License-Identifier: GPL-3.0-or-later
#include "Velocities.h"

#include <cmath>

#include "SeparacioData.h"
#include "World.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Maths.h"
#include "platform/toolkit/Twips.h"

namespace vesmora {

namespace {

float cosDegrees(float degrees) { return static_cast<float>(platform::maths::cos(degrees * platform::kPi / 180)); }

}  // namespace

void BuildSpeedTable(World& w) {
    // 400/50, 400/25, 400/12.5, 400/6.25 and 400/5 entries of the five lower
    // levels; entry 399 - k mirrors entry k with level 110 - v.
    constexpr int kCounts[5] = {8, 16, 32, 64, 80};
    // k runs on across the bands, 8 + 16 + 32 + 64 + 80 = 200 in all, so the two writes meet at
    // entries 199 and 200 and leave no gap. Entries 0 to 7 get level 10, entries 392 to 399 level
    // 100.
    int k = 0;
    for (int band = 0; band < 5; ++band) {
        const int16_t level = static_cast<int16_t>(10 * (band + 1));
        for (int e = 0; e < kCounts[band]; ++e, ++k) {
            w.SpeedTable[k] = level;
            w.SpeedTable[399 - k] = static_cast<int16_t>(110 - level);
        }
    }
    w.SpeedTable[400] = 0;
}

DrawnVelocity ComposeVelocity(const World& w, const VelocityDraw& r) {
    DrawnVelocity v{};
    // For a draw in [0, 1) this angle runs from 60 up to 240 degrees. The range of the second
    // angle then keeps the two squared cosines from adding up to more than 1, rounding aside: a
    // draw of 0.25 gives 105, hence a range of 15 to 165.
    v.DirAngle1 = 180 * r.angle1 + 60;
    if (v.DirAngle1 > 90) {
        v.DirAngle2Min = v.DirAngle1 - 90;
        v.DirAngle2Max = 270 - v.DirAngle1;
    } else {
        v.DirAngle2Min = 90 - v.DirAngle1;
        v.DirAngle2Max = v.DirAngle1 + 90;
    }
    v.DirAngle2 = v.DirAngle2Min + (v.DirAngle2Max - v.DirAngle2Min) * r.angle2;
    v.DirCos1 = cosDegrees(v.DirAngle1);
    v.DirCos2 = cosDegrees(v.DirAngle2);
    const float rest = 1 - v.DirCos1 * v.DirCos1 - v.DirCos2 * v.DirCos2;
    // No third cosine fits: the vector is left longer than a unit vector.
    v.DirCos3 = rest > 0 ? std::sqrt(rest) : 1.0f;

    // A draw below 1 picks entry 0 to 399; 0.5 picks entry 200, level 60.
    const int entry = static_cast<int>(std::floor(400 * r.level));
    v.speed = w.SpeedTable[entry] * w.ModelFactor / 58;
    const float unit = w.Diameter * w.LatticeSpacing;
    const float c1 = v.DirCos1, c2 = v.DirCos2, c3 = v.DirCos3;
    const float axes[6][3] = {{c1, c2, c3}, {c1, c3, c2}, {c2, c1, c3}, {c2, c3, c1}, {c3, c1, c2}, {c3, c2, c1}};
    // The draw must stay below 1 to keep m within 1 to 6; 0.5 gives m = 4, the row c2, c3, c1.
    const int m = static_cast<int>(std::floor(6 * r.axes + 1));
    const float* a = axes[m - 1];
    v.vx = v.speed * unit * a[0];
    v.vy = v.speed * unit * a[1];
    v.vz = v.speed * unit * a[2];
    return v;
}

void NewVelocity(SeparacioData& f, int16_t i) {
    World& w = f.world;
    // The generator is seeded once per process; drawing on from its running
    // state keeps consecutive velocities independent.
    VelocityDraw r{};
    r.angle1 = platform::rnd();
    r.angle2 = platform::rnd();
    r.level = platform::rnd();
    r.axes = platform::rnd();
    // Needs the table built beforehand, since its initial zeros would give zero speed.
    const DrawnVelocity v = ComposeVelocity(w, r);
    f.SpeedUnit = w.Diameter * w.LatticeSpacing;
    w.VelX[i] = v.vx;
    w.VelY[i] = v.vy;
    w.VelZ[i] = v.vz;
}

void AssignVelocities(SeparacioData& f, int16_t g, int16_t n, int16_t c) {
    BuildSpeedTable(f.world);
    // Groups count from 1 and particles from 0: g = 2, n = 3 and c = 27 cover particles 27 to 53.
    for (int l = 0; l < n; ++l)
        for (int j = 0; j < n * n; ++j) NewVelocity(f, static_cast<int16_t>((g - 1) * c + j + l * n * n));
}

}  // namespace vesmora
