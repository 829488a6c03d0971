// SPDX-License-Identifier: GPL-3.0-or-later
#include "Crystallization.h"

#include "simulator/drawing/Scene.h"
#include "simulator/drawing/SceneBox.h"

namespace vesmora {

// Raises EmptyHeight and derives LiquidHeight from it before redrawing, so both fill BeakerHeight;
// the last step may undershoot the target slightly.
bool EvaporateTowardsLevel(SceneBox& f) {
    World& w = f.world;
    if (!(w.LiquidHeight > f.TargetLiquidHeight)) return false;
    f.EmptyHeight = f.EmptyHeight + 0.5f * w.Diameter;
    w.LiquidHeight = f.BeakerHeight - f.EmptyHeight;
    RedrawScene(f);
    return true;
}

}  // namespace vesmora
