#pragma once

namespace vesmora {

class Separacio;

// "Congelar imatge": stops or restarts the main timer. The picture is frozen
// exactly while the timer is disabled.
void AccionsCongelar_Click(Separacio& f);
// "Marcar/Desmarcar partícules": switches the marking mode and its check mark.
void AccionsMarcar_Click(Separacio& f);
// "Agitar la mescla": the next ticks stir the mixture for five seconds.
void AccionsAgitar_Click(Separacio& f);
// A mouse button pressed on the scene box at (x, y) twips: in marking mode the
// first particle under the pointer is marked, or unmarked.
void Caja_MouseDown(Separacio& f, float x, float y);
// Index of the first particle of the solid whose square covers (x, y), or -1.
int ParticleAt(const Separacio& f, float x, float y);
// Brings the circles of overlapping particles to the front, farther ones
// first, so the frozen picture shows the nearer particle in front.
void StackOverlappingCircles(Separacio& f);

}  // namespace vesmora
