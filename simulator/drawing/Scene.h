// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

namespace vesmora {

struct SceneBox;
struct SeparacioData;

// Recomputes the scene geometry from the base sizes, resizes and clears the
// scene box and redraws all apparatus; the box is hidden meanwhile.
void RedrawScene(SceneBox& f);
// Derived geometry alone: projection constants, box width, draw origins and
// particle frames of the three vessels.
void ComputeSceneGeometry(SeparacioData& f);
// The main beaker with its liquid, over whatever is drawn.
void DrawBeaker(SceneBox& f);
// The receiving vessel of the filtration apparatus.
void DrawReceiver(SceneBox& f, float emptyHeight, float liquidHeight);
// The funnel with its filter disc, stem and filtrate streams.
void DrawFunnel(SceneBox& f, float emptyHeight, float liquidHeight, bool flowing);

}  // namespace vesmora
