// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// "Congelar imatge": stops or restarts the main timer. The picture is frozen
// exactly while the timer is disabled.
void AccionsCongelar_Click(Separacio& f);
// Brings the circles of overlapping particles to the front, farther ones
// first, so the frozen picture shows the nearer particle in front.
void StackOverlappingCircles(Separacio& f);

}  // namespace vesmora
