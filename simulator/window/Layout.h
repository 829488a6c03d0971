#pragma once

namespace vesmora {

class Separacio;

// Puts every control and the base sizes of the scene at their places for the
// reference screen.
void LayoutControls(Separacio& f);
// Multiplies what LayoutControls placed by the screen factor. Each value is
// computed from its base, so running it again gives the same result.
void ScaleControls(Separacio& f);

}  // namespace vesmora
