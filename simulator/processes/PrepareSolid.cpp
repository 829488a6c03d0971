// SPDX-License-Identifier: GPL-3.0-or-later
#include "PrepareSolid.h"

#include "simulator/drawing/SceneBox.h"
#include "simulator/solid/CSolido.h"

namespace vesmora {

namespace {

// Replaces the solid and its circles, then draws the new block on its plate. The block's circles
// are created and its position set before Vibracio_Boles arranges them. PlateGeometryOf derives
// the plate from the block's starting height and not from its current one.
constexpr platform::Rgb kParticleFill{0, 160, 255};
constexpr platform::Rgb kParticleBorder{0, 0, 255};

void createCircles(SceneBox& f, CSolido& Solid, int count) {
    Solid.Crea_Boles(f.Cercle, f.world, count, f.world.Diameter, kParticleFill.r, kParticleFill.g, kParticleFill.b,
                     kParticleBorder.r, kParticleBorder.g, kParticleBorder.b);
}

}  // namespace

PlateGeometry PlateGeometryOf(const SeparacioData& f) {
    const World& w = f.world;
    const double n = w.ParticlesPerSide;
    const double side = n * w.LatticeSpacing * w.Diameter;
    // With a side of 100 the plate is 300 wide and begins 10 to the left of BlockX.
    return {static_cast<float>(3 * side), static_cast<float>(f.BlockX - 0.1 * side),
            static_cast<float>(f.BlockYStart - w.ObliqueDY / 1.1), w.ObliqueDX / 2, w.ObliqueDY / 3};
}

void PrepareSolid(SceneBox& f, std::unique_ptr<CSolido>& Solid) {
    World& w = f.world;
    Solid.reset();
    f.Cercle.unloadAllButFirst();
    Solid = std::make_unique<CSolido>();
    createCircles(f, *Solid, w.SolidCount);
    Solid->XB(f.BlockX);
    Solid->YB(f.BlockY);
    Solid->ZB(f.BlockZ);

    f.Plate = std::make_unique<CBase>();
    const PlateGeometry g = PlateGeometryOf(f);
    f.Plate->Dibujo_Base(f.Caja, g.Lx, g.Ix, g.Iy, g.Ax, g.Ay, 255, 160, 160, 255, 200, 160);
    f.Caja.surfaceChanged();

    const int n = w.ParticlesPerSide;
    Solid->Vibracio_Boles(f.Cercle, w, w.Diameter, 0, n, n, n);
    // The spares follow the block's own circles, because zooming uses circle k + SolidCount as the
    // copy of particle k.
    createCircles(f, *Solid, kCircleCount - w.SolidCount);
}

}  // namespace vesmora
