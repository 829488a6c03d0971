// SPDX-License-Identifier: GPL-3.0-or-later
#include "Evaporation.h"

#include "simulator/drawing/Scene.h"
#include "simulator/drawing/SceneBox.h"

namespace vesmora {

// The level is lowered by raising EmptyHeight, keeping
// LiquidHeight = BeakerHeight - EmptyHeight; the redraw moves the surface
// that the wall step holds the dissolved particles under.
bool EvaporateOneStep(SceneBox& f) {
    World& w = f.world;
    const bool lowering = w.LiquidHeight > f.TargetLiquidHeight;
    if (lowering) {
        f.EmptyHeight = f.EmptyHeight + 0.5f * w.Diameter;
        w.LiquidHeight = f.BeakerHeight - f.EmptyHeight;
    } else {
        f.LiquidColor = f.GlassColor;
        f.LiquidShadeColor = f.GlassColor;
    }
    RedrawScene(f);
    return !lowering;
}

}  // namespace vesmora
