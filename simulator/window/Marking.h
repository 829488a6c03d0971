// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

class Separacio;

// "Marcar/Desmarcar partícules": switches the marking mode and its check mark.
void AccionsMarcar_Click(Separacio& f);
// A mouse button pressed on the scene box at (x, y) twips: in marking mode the
// first particle under the pointer is marked, or unmarked.
void Caja_MouseDown(Separacio& f, float x, float y);
// Index of the first particle of the solid whose square covers (x, y), or -1.
int ParticleAt(const Separacio& f, float x, float y);

}  // namespace vesmora
