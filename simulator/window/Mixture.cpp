// SPDX-License-Identifier: GPL-3.0-or-later
#include "Mixture.h"

#include <string>

#include "Separacio.h"
#include "simulator/processes/PrepareSolid.h"

namespace vesmora {

namespace {

// Carries the user through preparing the mixture: choose a solid, set the temperature, drop the
// solid. The steps share SolidKind and DissolvableFraction in Separacio, where kind 0 means that
// no solid is chosen yet. Choosing a solid sets both and enables the drop; moving the temperature
// bar recomputes the share for kinds 3 and 6. Dropping the solid disables the temperature controls
// and starts the fall.
constexpr const char* kSolution = "Dissolució (homogènia)";
constexpr const char* kHeterogeneous = "Mescla heterogènia";
constexpr const char* kBoth = "Mescla heterog. i dissolució(homog.)";

// The mixture caption is the one shown on choosing the solid; later temperature changes replace it
// through MixtureCaption.
struct SolidRow {
    const char* solidCaption;
    const char* mixtureCaption;
    bool crystallization;
};

// Rows 1..6 of the solid submenu.
const SolidRow kSolids[7] = {
    {"", "", false},
    {"Sal comuna i aigua", kSolution, false},
    {"Pols de marbre i aigua", kHeterogeneous, false},
    {"Sulfat cúpric i aigua", kBoth, true},
    {"Pols de guix i aigua", kBoth, false},
    {"Sorra i aigua", kHeterogeneous, false},
    {"Nitrat potàssic i aigua", kBoth, true},
};

}  // namespace

// solidCount must be positive, as kind 4 divides by it: with 125 particles the share is 10 / 125 =
// 0.08. Kinds without a case get exactly 0, which MixtureCaption relies on.
float MenuFraction(int kind, int16_t solidCount) {
    switch (kind) {
        case 1: return 1;
        case 3:
        case 6: return static_cast<float>(2.6 / 4);
        case 4: return static_cast<float>(10.0 / solidCount);
        default: return 0;
    }
}

// Kind 3 gives 2.6 / 4 = 0.65 at 20 degrees and 6.1 / 4 = 1.525 at 70, so the caller has to limit
// the result.
float TemperatureFraction(int kind, int16_t temperature) {
    const int rise = temperature - 20;
    // 6.1 - 2.6 as the double it is, not 3.5.
    if (kind == 3) return static_cast<float>((2.6 + 3.4999999999999996 * rise / 50) / 4);
    // Reached by every kind except 3, so callers must pass only 3 or 6. At 30 degrees it gives
    // (2.8 + 2.2) / 4 = 1.25.
    return static_cast<float>((2.8 + 11.0 * rise / 50) / 4);
}

// With 125 particles, a share of 0.65 leaves 43.75 undissolved and gives kBoth; 0.995 leaves about
// 0.6 and gives kSolution.
const char* MixtureCaption(float fraction, int16_t solidCount) {
    if (fraction == 0) return kHeterogeneous;
    const float undissolved = (1 - fraction) * solidCount;
    return undissolved > 1 ? kBoth : kSolution;
}

// kind must be 1 to 6, since it indexes kSolids unchecked. The share uses the SolidCount in force
// before PrepareSolid runs.
void MesclaESolid_Click(Separacio& f, int kind) {
    f.SolidKind = static_cast<int16_t>(kind);
    f.DissolvableFraction = MenuFraction(kind, f.world.SolidCount);
    PrepareSolid(f, f.Solid);
    f.mnuEines.setEnabled(true);
    f.MesclaESolid.setEnabled(false);
    f.MesclaDSolid.setEnabled(true);
    f.SCristalitzacio.setEnabled(kSolids[kind].crystallization);
    f.lblSolid.setCaption(kSolids[kind].solidCaption);
    f.lblMescla.setCaption(kSolids[kind].mixtureCaption);
}

void MesclaTemp_Click(Separacio& f) {
    f.lblTemp.show();
    f.lblTempMin.show();
    f.lblTempMax.show();
    f.txtTemp.show();
    f.VScrollTemp.show();
}

void VScrollTemp_Change(Separacio& f) {
    const int16_t t = f.VScrollTemp.value();
    f.txtTemp.setText(std::to_string(t));
    f.Temperature = t;
    if (f.SolidKind == 3 || f.SolidKind == 6) f.DissolvableFraction = TemperatureFraction(f.SolidKind, t);
    if (f.DissolvableFraction > 1) f.DissolvableFraction = 1;
    // Without a solid the temperature is still stored, but the caption stays as it is.
    if (f.SolidKind == 0) return;
    f.lblMescla.setCaption(MixtureCaption(f.DissolvableFraction, f.world.SolidCount));
}

void MesclaDSolid_Click(Separacio& f) {
    f.DissolvedCount = 0;
    f.SolidFalling = true;
    f.BlockY = f.BlockYStart;
    f.mnuEines.setEnabled(false);
    f.MesclaDSolid.setEnabled(false);
    f.MesclaTemp.setEnabled(false);
    f.VScrollTemp.setEnabled(false);
    // Erasing works only if PlateGeometryOf still gives the geometry the plate was drawn with.
    if (f.Plate) {
        // Drawing the plate again in the glass colour erases it.
        const PlateGeometry g = PlateGeometryOf(f);
        const Rgb glass = f.GlassColor;
        f.Plate->Dibujo_Base(f.Caja, g.Lx, g.Ix, g.Iy, g.Ax, g.Ay, glass.r, glass.g, glass.b, glass.r, glass.g,
                             glass.b);
        f.Caja.surfaceChanged();
    }
}

}  // namespace vesmora
