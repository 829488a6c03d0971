#pragma once

namespace vesmora {

class Separacio;

// Recomputes the scene geometry from the base sizes, resizes and clears the
// scene box and redraws all apparatus; the box is hidden meanwhile.
void RedrawScene(Separacio& f);
// Derived geometry alone: projection constants, box width, draw origins and
// particle frames of the three vessels.
void ComputeSceneGeometry(Separacio& f);
// The main beaker with its liquid, over whatever is drawn.
void DrawBeaker(Separacio& f);
// The receiving vessel of the filtration apparatus.
void DrawReceiver(Separacio& f, float emptyHeight, float liquidHeight);
// The funnel with its filter disc, stem and filtrate streams.
void DrawFunnel(Separacio& f, float emptyHeight, float liquidHeight, bool flowing);

}  // namespace vesmora
