// SPDX-License-Identifier: GPL-3.0-or-later
#include "ResetScene.h"

#include "simulator/drawing/Scene.h"
#include "simulator/window/Layout.h"
#include "simulator/window/ReadoutControls.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

namespace {

// Returns the main window to its starting scene, both at the end of its load and on the user's
// reset command. ResetScene lays out the controls first, then restores sizes and counts, colours,
// flags, menus and process controls through the helpers, and redraws only after that, so the
// drawing sees the reset state. The helpers share nothing but the window's own fields.
void resetColours(Separacio& f) {
    f.LiquidColor = {225, 255, 200};
    f.LiquidShadeColor = {170, 255, 185};
    f.FiltrateColor = {225, 255, 200};
    f.FiltrateShadeColor = {170, 255, 185};
}

void resetFlags(Separacio& f) {
    f.TickCount = 0;
    f.DissolvedCount = 0;
    f.CrystalSeeds = 0;
    f.CrystalCellsX = 5;
    f.CrystalCellsZ = 3;
    f.SolidFalling = false;
    f.Releasing = false;
    f.SolidKind = 0;
    f.MixState = -1;
    f.FiltrationSetup = false;
    f.EvaporationOn = false;
    f.CrystallizationSetup = false;
    f.EvaporateToLevelOn = false;
    f.CrystalGrowthOn = false;
}

void resetMenus(Separacio& f) {
    f.mnuEines.setEnabled(false);
    // Only the preparation of a mixture is open at first: the tools and separation menus,
    // agitation and MesclaDSolid stay disabled.
    f.mnuMD.setEnabled(true);
    f.mnuSeparacio.setEnabled(false);
    f.MesclaESolid.setEnabled(true);
    f.MesclaTemp.setEnabled(true);
    f.MesclaDSolid.setEnabled(false);
    f.AccionsAgitar.setEnabled(false);
    f.EinesPsolid.setEnabled(true);
}

void resetScrollBars(Separacio& f) {
    for (platform::ScrollBar* s : {&f.VScrollLiquid, &f.VScrollTemp}) {
        s->hide();
        s->setEnabled(true);
    }
    // The temperature is held in the field, the scroll bar and the text box; all three are set to
    // 20 together so that they agree.
    f.Temperature = 20;
    f.VScrollTemp.setValue(20);
    f.txtTemp.hide();
    f.txtTemp.setEnabled(false);
    f.txtTemp.setText("20");
}

void resetProcessControls(Separacio& f) {
    f.cmdEvapora.hide();
    f.cmdEscalfa.hide();
    for (platform::Label* l :
         {&f.lblLiquid, &f.lblLiquidMin, &f.lblLiquidMax, &f.lblTemp, &f.lblTempMin, &f.lblTempMax}) {
        l->hide();
        l->setEnabled(true);
    }
    f.cmdCristal.hide();
    f.cmdZoom1.hide();
    f.cmdZoom1.setCaption("Zoom cristall 1");
    // The flag is cleared along with the caption, so the tick stops running the zoom step while
    // the button reads as at the start.
    f.Zoom1On = false;
    f.cmdZoom2.hide();
    f.cmdZoom2.setCaption("Zoom cristall 2");
    f.Zoom2On = false;
    f.cmdEmbut.hide();
    f.cmdEmbut.setEnabled(true);
    f.FiltrationOn = false;
    f.PourCount = 0;
}

}  // namespace

void ResetScene(Separacio& f) {
    World& w = f.world;
    LayoutControls(f);
    if (w.ScreenRescale) ScaleControls(f);
    w.Diameter = w.TunedDiameter;
    w.SolidCount = w.SolidCountSetting;
    f.Cercle.unloadAllButFirst();
    f.Cercle[0].hide();
    resetColours(f);
    f.BlockY = f.BlockYStart;
    resetFlags(f);
    resetMenus(f);
    f.tmrRellotge.setEnabled(true);
    resetScrollBars(f);
    resetProcessControls(f);
    f.lblMescla.setCaption("");
    f.lblSolid.setCaption("");
    RedrawScene(f);
    PlaceTheoryPanel(f, {11000, 6700, 4700, 3500, 3800, 4500}, f.TextDissolution);
    ClearReadings(f);
}

}  // namespace vesmora
