// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <cstdint>

namespace vesmora {

struct SeparacioData;
struct World;

// The four uniform numbers one velocity is drawn from, in the order drawn:
// the first direction angle, the second within its range, the speed level
// and the assignment of the cosines to the axes.
struct VelocityDraw {
    float angle1, angle2, level, axes;
};

// The direction and speed one draw gives, with the intermediate values.
struct DrawnVelocity {
    float DirAngle1, DirAngle2Min, DirAngle2Max, DirAngle2;
    float DirCos1, DirCos2, DirCos3;
    float speed;  // the level over 58, times ModelFactor
    float vx, vy, vz;
};

// Fills the speed table with its ten levels, mirrored about the middle.
void BuildSpeedTable(World& w);
// The velocity that one draw gives with the current table, diameter and
// lattice spacing.
DrawnVelocity ComposeVelocity(const World& w, const VelocityDraw& r);
// Draws a new velocity for particle i.
void NewVelocity(SeparacioData& f, int16_t i);
// Rebuilds the table, then gives a new velocity to every particle of group g
// (n layers of n x n, c particles a group), layer by layer.
void AssignVelocities(SeparacioData& f, int16_t g, int16_t n, int16_t c);

}  // namespace vesmora
