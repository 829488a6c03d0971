#include "Evaporation.h"

#include "simulator/drawing/Scene.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

void SEvaporacio_Click(Separacio& f) {
    f.mnuMD.setEnabled(false);
    f.mnuSeparacio.setEnabled(false);
    f.EvaporationOn = true;
    f.TargetLiquidHeight = f.world.Diameter;
    f.lblMescla.setCaption("Evaporació");
    f.lblPropietats.setCaption(f.TextEvaporation);
}

// The level is lowered by raising EmptyHeight, keeping
// LiquidHeight = BeakerHeight - EmptyHeight; the redraw moves the surface
// that the wall step holds the dissolved particles under.
void EvaporationStep(Separacio& f) {
    World& w = f.world;
    if (w.LiquidHeight > f.TargetLiquidHeight) {
        f.EmptyHeight = f.EmptyHeight + 0.5f * w.Diameter;
        w.LiquidHeight = f.BeakerHeight - f.EmptyHeight;
        f.mnuSeparacio.setEnabled(false);
    } else {
        f.LiquidColor = f.GlassColor;
        f.LiquidShadeColor = f.GlassColor;
        // The dry state: nothing moves any more until a reset.
        f.tmrRellotge.setEnabled(false);
    }
    RedrawScene(f);
}

}  // namespace vesmora
