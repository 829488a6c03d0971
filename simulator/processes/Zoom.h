// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

struct SceneBox;
struct SeparacioData;

// The size of an enlarged copy of a crystal particle.
float ZoomSize(const SeparacioData& f);
// Hides the enlarged copies of crystal particles first..last.
void HideCopies(SceneBox& f, int first, int last);

// Steps 9 and 10 of the tick: the enlarged view of crystal 1 or 2.
void Zoom1Step(SceneBox& f);
void Zoom2Step(SceneBox& f);

// Places the enlarged copies of crystal particles first..last, front row
// first and each copy behind those placed before it.
void ZoomCrystal(SceneBox& f, int first, int last, float size);
// Places the copy of particle k of the crystal with nucleus `first`: circle
// k + SolidCount, on the crystal's lattice at pitch size × 1.9 / 2, offsetY
// twips lower on the screen.
void PlaceZoomCopy(SceneBox& f, int first, int k, float size, float offsetY);

}  // namespace vesmora
