// SPDX-License-Identifier: GPL-3.0-or-later
#include "CrystallizationControls.h"

#include <string>

#include "Layout.h"
#include "Separacio.h"
#include "simulator/processes/CrystalGrowth.h"
#include "simulator/processes/Crystallization.h"

namespace vesmora {

namespace {

constexpr int16_t kCopperSulphate = 3, kPotassiumNitrate = 6;

void showLevelControls(Separacio& f) {
    f.VScrollLiquid.show();
    f.VScrollLiquid.setEnabled(false);
    f.lblLiquid.show();
    f.lblLiquidMin.show();
    if (f.SolidKind == kCopperSulphate) f.lblLiquidMin.setCaption("1/2 de líquid");
    if (f.SolidKind == kPotassiumNitrate) f.lblLiquidMin.setCaption("1/5 de líquid");
    f.lblLiquidMax.show();
}

void showStageButtons(Separacio& f) {
    f.cmdEscalfa.show();
    f.cmdEscalfa.setEnabled(true);
    f.cmdEvapora.show();
    f.cmdEvapora.setEnabled(false);
    f.cmdCristal.show();
    f.cmdCristal.setEnabled(false);
}

// The temperature is shown but can no longer be changed.
void showTemperature(Separacio& f) {
    f.lblTemp.show();
    f.lblTempMin.show();
    f.lblTempMax.show();
    f.txtTemp.show();
    f.VScrollTemp.show();
    f.VScrollTemp.setEnabled(false);
}

void movePanels(Separacio& f) {
    PlaceTheoryPanel(f, {9000, 100, 6000, 2000, 5800, 1800}, f.TextCrystallization);
    const float s = f.world.ScreenScale;
    f.picCrono.move(8400 * s, 8000 * s);
}

}  // namespace

void SCristalitzacio_Click(Separacio& f) {
    f.mnuMD.setEnabled(false);
    f.mnuSeparacio.setEnabled(false);
    f.CrystallizationSetup = true;
    showLevelControls(f);
    showStageButtons(f);
    showTemperature(f);
    f.lblMescla.setCaption("Cristal·lització");
    movePanels(f);
}

// The release resumes with the whole solid soluble; as crystallization was
// chosen, its end leaves the separation menu closed.
// The water boils beyond the scroll bar's range (20 to 70): the bar and its
// limits are hidden while the box says 100, so the two never disagree.
void cmdEscalfa_Click(Separacio& f) {
    f.txtTemp.setText("100");
    f.VScrollTemp.hide();
    f.lblTempMin.hide();
    f.lblTempMax.hide();
    f.DissolvableFraction = 1;
    f.Releasing = true;
    f.cmdEvapora.setEnabled(true);
    f.VScrollLiquid.setEnabled(true);
    f.AccionsAgitar.setEnabled(false);
}

// From a half (copper sulphate) or a fifth (potassium nitrate) of the
// initial liquid at the bottom of the scroll bar to all of it at the top.
void cmdEvapora_Click(Separacio& f) {
    const double v = f.VScrollLiquid.value();
    f.EvaporateToLevelOn = true;
    if (f.SolidKind == kCopperSulphate)
        f.TargetLiquidHeight = static_cast<float>((v * 0.005 + 0.5) * f.InitialLiquidHeight);
    if (f.SolidKind == kPotassiumNitrate)
        f.TargetLiquidHeight = static_cast<float>((v * 0.008 + 0.2) * f.InitialLiquidHeight);
}

void cmdCristal_Click(Separacio& f) {
    f.CrystalGrowthOn = true;
    f.Crystal1SeedX = 0;
    f.cmdZoom1.show();
    f.cmdZoom2.show();
}

// Runs at every tick once started, so "Cristal.lització" stays usable after
// the level is reached. It becomes usable only once the heating's release
// has ended too: growth takes every particle of the solid to be dissolved.
void EvaporateToLevelStep(Separacio& f) {
    f.cmdEscalfa.setEnabled(false);
    if (EvaporateTowardsLevel(f))
        f.cmdCristal.setEnabled(false);
    else
        f.cmdCristal.setEnabled(!f.Releasing);
}

void WriteHiddenCounts(Separacio& f) {
    f.txtNombreP.setText(std::to_string(f.world.SolidCount));
    f.txtNombrePL.setText(std::to_string(f.DissolvedCount));
    f.txtNombrePS0.setText(std::to_string(f.Crystal1Last + 1));
    f.txtNombrePS1.setText(std::to_string(f.Crystal2Last - f.Crystal2First + 1));
}

// Heating again is closed too: its release would read the rebuilt lists and
// free particles of the crystals. Growth takes every particle of the solid
// dissolved: it waits for the heating's release to end.
void CrystalGrowthStep(Separacio& f) {
    f.AccionsAgitar.setEnabled(false);
    f.cmdEvapora.setEnabled(false);
    f.cmdEscalfa.setEnabled(false);
    if (f.Releasing) return;
    GrowCrystals(f);
    WriteHiddenCounts(f);
}

}  // namespace vesmora
