/*
 * Rebuilds the block of solid particles and the plate under it from the current world settings.
 * The first SolidCount circles are created and laid out as a cube, then the remaining ones are
 * added as a hidden reserve.
 */
#include "PrepareSolid.h"

#include "simulator/window/Separacio.h"

namespace vesmora {

namespace {

constexpr platform::Rgb kParticleFill{0, 160, 255};
constexpr platform::Rgb kParticleBorder{0, 0, 255};

void createCircles(Separacio& f, int count) {
    f.Solid->Crea_Boles(f, count, f.world.Diameter, kParticleFill.r, kParticleFill.g, kParticleFill.b,
                        kParticleBorder.r, kParticleBorder.g, kParticleBorder.b);
}

}  // namespace

PlateGeometry PlateGeometryOf(const Separacio& f) {
    const World& w = f.world;
    const double n = w.ParticlesPerSide;
    const double side = n * w.LatticeSpacing * w.Diameter;
    // With n = 5, spacing 1 and diameter 100 the side is 500, so the plate is 1500 long and starts
    // 50 left of BlockX.
    return {static_cast<float>(3 * side), static_cast<float>(f.BlockX - 0.1 * side),
            static_cast<float>(f.BlockYStart - w.ObliqueDY / 1.1), w.ObliqueDX / 2, w.ObliqueDY / 3};
}

void PrepareSolid(Separacio& f) {
    World& w = f.world;
    f.Solid.reset();
    // Circle 0 survives this, and Crea_Boles takes it as its first, so numbering restarts at 0.
    f.Cercle.unloadAllButFirst();
    f.Solid = std::make_unique<CSolido>();
    createCircles(f, w.SolidCount);
    f.Solid->XB(f.BlockX);
    f.Solid->YB(f.BlockY);
    f.Solid->ZB(f.BlockZ);

    f.Plate = std::make_unique<CBase>();
    const PlateGeometry g = PlateGeometryOf(f);
    f.Plate->Dibujo_Base(f.Caja, g.Lx, g.Ix, g.Iy, g.Ax, g.Ay, 255, 160, 160, 255, 200, 160);
    f.Caja.surfaceChanged();

    const int n = w.ParticlesPerSide;
    f.Solid->Vibracio_Boles(f, w.Diameter, 0, n, n, n);
    createCircles(f, kCircleCount - w.SolidCount);
}

}  // namespace vesmora
