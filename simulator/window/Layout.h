// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <string>

namespace vesmora {

class Separacio;

// Puts every control and the base sizes of the scene at their places for the
// reference screen.
void LayoutControls(Separacio& f);
// Multiplies what LayoutControls placed by the screen factor. Each value is
// computed from its base, so running it again gives the same result.
void ScaleControls(Separacio& f);

// A place of the theory panel for the reference screen, in twips.
struct TheoryPanelPlace {
    float left, top, width, height;
    float labelWidth, labelHeight;
};
// Puts the theory panel and its label at `base` times the screen factor and
// shows `text` in it.
void PlaceTheoryPanel(Separacio& f, const TheoryPanelPlace& base, const std::string& text);

}  // namespace vesmora
