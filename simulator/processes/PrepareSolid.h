// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <memory>

namespace vesmora {

struct SceneBox;
struct SeparacioData;
class CSolido;

// Where the plate under the waiting block is drawn: width, left, top and the
// oblique shift of its back edge.
struct PlateGeometry {
    float Lx, Ix, Iy, Ax, Ay;
};
PlateGeometry PlateGeometryOf(const SeparacioData& f);

// Builds a fresh block: destroys the old circles, creates one circle per
// particle of the block, shows the block on its plate above the beaker and
// creates the spare circles up to 599.
void PrepareSolid(SceneBox& f, std::unique_ptr<CSolido>& Solid);

}  // namespace vesmora
