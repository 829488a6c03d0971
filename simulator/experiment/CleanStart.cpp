// SPDX-License-Identifier: GPL-3.0-or-later
#include "CleanStart.h"

#include <cstdint>

#include "platform/toolkit/Button.h"
#include "simulator/app/ResetScene.h"
#include "simulator/window/Separacio.h"

namespace vesmora {

namespace {

void resetBlockSize(Separacio& f, int perSide) {
    World& w = f.world;
    w.ParticlesPerSide = static_cast<int16_t>(perSide);
    w.SolidCountSetting = static_cast<int16_t>(perSide * perSide * perSide);
    w.TunedDiameter = w.DefaultDiameter;
    w.Diameter = w.DefaultDiameter;
    for (platform::MenuItem* m : {&f.EinesPsolidA, &f.EinesPsolidD, &f.EinesDiamAfAu, &f.EinesDiamAfDi}) {
        m->setChecked(false);
        m->setEnabled(true);
    }
}

void resetMarking(Separacio& f) {
    f.MarkMode = false;
    f.AccionsMarcar.setChecked(false);
}

void resetFreeze(Separacio& f) {
    f.tmrRellotge.setEnabled(true);
    f.AccionsCongelar.setCaption("Congelar imatge");
}

void resetChronometer(Separacio& f) {
    f.picCrono.hide();
    f.Crono.setEnabled(false);
    for (platform::Label* l : {&f.lblMinuts, &f.lblSegons, &f.lblCent}) l->setCaption("");
    f.CronoStart = f.CronoNow = 0;
    f.CronoMinutes = f.CronoSeconds = f.CronoHundredths = f.CronoNextTenth = 0;
}

void resetLiquidBar(Separacio& f) {
    f.VScrollLiquid.setValue(0);
    f.lblLiquidMin.setCaption("1/4 de líquid");
    f.TargetLiquidHeight = 0;
}

// The process buttons as they are built: enabled, and hidden by the reset.
void resetProcessButtons(Separacio& f) {
    for (platform::Button* b : {&f.cmdEscalfa, &f.cmdEvapora, &f.cmdCristal, &f.cmdEmbut}) b->setEnabled(true);
}

// What the processes keep between two runs of theirs and the reset leaves.
void resetProcessData(Separacio& f) {
    f.Crystal1Last = f.Crystal2First = f.Crystal2Last = 0;
    f.Crystal1SeedX = 0;
    f.ZoomOffsetY = -3000;
    f.DissolvableFraction = 0;
    f.PouringOn = false;
    f.AgitationStart = 0;
    f.PolarRadius = f.PolarAngle = f.PolarDX = f.PolarDZ = 0;
    f.ReleaseOrder.fill(0);
    f.DissolvedList.fill(0);
}

}  // namespace

void StartClean(Separacio& f, int perSide) {
    resetBlockSize(f, perSide);
    resetMarking(f);
    resetFreeze(f);
    resetChronometer(f);
    resetLiquidBar(f);
    resetProcessButtons(f);
    resetProcessData(f);
    ResetScene(f);
}

}  // namespace vesmora
