// SPDX-License-Identifier: GPL-3.0-or-later
#include "Filtration.h"

#include <algorithm>
#include <memory>

#include "simulator/core/Projection.h"
#include "simulator/drawing/Scene.h"
#include "simulator/drawing/SceneBox.h"

namespace vesmora {

namespace {

constexpr Rgb kFiltrate{225, 255, 200}, kFiltrateShade{170, 255, 185};

void createApparatus(SceneBox& f) {
    f.ReceiverCylinder = std::make_unique<CCilindro>();
    f.ReceiverLiquidCylinder = std::make_unique<CCilindro>();
    f.FunnelCylinder = std::make_unique<CCilindro>();
    f.FunnelLiquidCylinder = std::make_unique<CCilindro>();
    f.FilterCylinder = std::make_unique<CCilindro>();
}

// Both new vessels start empty; the receiving vessel is as tall as the
// beaker's liquid plus half its empty part, the funnel a little shorter
// than the empty part.
void setApparatusHeights(SeparacioData& f) {
    const float h = static_cast<float>(0.5 * f.EmptyHeight + f.world.LiquidHeight);
    f.ReceiverHeight = h;
    f.ReceiverEmptyHeight = h;
    f.ReceiverLiquidHeight = 0;
    const float funnel = static_cast<float>(0.87 * f.EmptyHeight);
    f.FunnelHeight = funnel;
    f.FunnelEmptyHeight = funnel;
    f.FunnelLiquidHeight = 0;
}

// From the beaker into the funnel, keeping the distance from the left wall,
// the depth and the depth below `oldSurface`, the beaker's surface before the pour.
void pourIntoFunnel(SeparacioData& f, int i, float oldSurface) {
    World& w = f.world;
    w.PosX[i] = w.PosX[i] - f.BeakerLeft + f.FunnelLeft;
    w.PosY[i] = w.PosY[i] - oldSurface + f.FunnelSurfaceY;
}

// Levels after pour number PourCount: the beaker loses a quarter of its
// first liquid, the funnel is filled to that quarter.
void setPouredLevels(SeparacioData& f) {
    World& w = f.world;
    w.LiquidHeight = static_cast<float>((4 - f.PourCount) / 4.0 * f.InitialLiquidHeight);
    f.EmptyHeight = f.BeakerHeight - w.LiquidHeight;
    f.FunnelLiquidHeight = static_cast<float>(0.25 * f.InitialLiquidHeight);
    f.FunnelEmptyHeight = f.FunnelHeight - f.FunnelLiquidHeight;
}

void pourParticles(SceneBox& f) {
    World& w = f.world;
    const float oldSurface = f.BeakerSurfaceY - f.InitialLiquidHeight / 4;
    const float highInSlice = f.BeakerSurfaceY - w.Diameter;
    for (int i = 0; i < w.SolidCount; ++i) {
        const bool inBeaker = w.PosX[i] < f.ReceiverLeft;
        if (w.ParticleState[i] == 0) {
            // Dissolved and above the new surface: it goes with the liquid;
            // its circle follows at its next wall step, in the funnel.
            if (w.PosY[i] < f.BeakerSurfaceY && inBeaker) pourIntoFunnel(f, i, oldSurface);
        } else if (w.ParticleState[i] == -1 && f.PourCount == 4 && f.MixState == -1) {
            // The undisturbed block goes whole with the last quarter, onto the filter.
            pourIntoFunnel(f, i, oldSurface);
            PlaceCircleKeepingSize(f, f.Cercle, i);
        } else if (w.ParticleState[i] == -1 && w.PosY[i] < highInSlice && inBeaker && f.MixState >= 0) {
            // A stirred grain still high in the liquid: its sinking onto the
            // filter redraws it.
            pourIntoFunnel(f, i, oldSurface);
        }
    }
}

void drainParticles(SceneBox& f) {
    World& w = f.world;
    const float filter = f.FunnelSurfaceY + f.FunnelLiquidHeight;
    const float bandTop = filter - 3 * w.Diameter, grainStop = filter - w.Diameter;
    for (int i = 0; i < w.SolidCount; ++i) {
        if (w.ParticleState[i] == 0) {
            // Chosen by height alone: only the funnel's liquid reaches this band.
            if (bandTop < w.PosY[i] && w.PosY[i] < filter) {
                // The same depth below the receiver's surface. A particle left
                // at the funnel's old surface is above the new one, which this
                // tick lowered; it enters at the receiver's surface, or the
                // next wall step would take it for a funnel particle.
                w.PosY[i] = std::max(w.PosY[i] - f.FunnelSurfaceY + f.ReceiverSurfaceY, f.ReceiverSurfaceY);
                w.PosX[i] = w.PosX[i] - f.FunnelLeft + f.ReceiverLeft;
            }
        } else if (w.ParticleState[i] == -1 && f.MixState >= 0 && w.PosY[i] < grainStop) {
            // A grain sinks half a diameter a tick and stops on the filter.
            w.PosY[i] += w.Diameter / 2;
            PlaceCircleKeepingSize(f, f.Cercle, i);
        }
    }
}

void endDrain(SceneBox& f) {
    f.FiltrationOn = false;
    f.FunnelLiquidHeight = 0;
    f.FunnelEmptyHeight = f.FunnelHeight;
    RedrawScene(f);
}

}  // namespace

void SetUpFiltration(SceneBox& f) {
    World& w = f.world;
    f.FiltrationSetup = true;
    // The wider box keeps the picture; the new strip shows the background.
    w.SceneWidth = static_cast<float>(2.8 * w.BeakerDiameter + w.ObliqueDX + 40 * w.LengthUnit);
    f.Caja.setWidth(w.SceneWidth);
    createApparatus(f);
    setApparatusHeights(f);
    f.FiltrateColor = f.GlassColor;
    f.FiltrateShadeColor = f.GlassColor;
    DrawReceiver(f, f.ReceiverEmptyHeight, f.ReceiverLiquidHeight);
    DrawFunnel(f, f.FunnelEmptyHeight, f.FunnelLiquidHeight, f.FiltrationOn);
}

void StartPour(SeparacioData& f) {
    f.PouringOn = true;
    f.FiltrateColor = kFiltrate;
    f.FiltrateShadeColor = kFiltrateShade;
    f.PourCount = static_cast<int16_t>(f.PourCount + 1);
}

void PourStep(SceneBox& f) {
    // A pour asked for while frozen and overtaken by a reset has no
    // apparatus to go to.
    if (!f.FiltrationSetup) {
        f.PouringOn = false;
        return;
    }
    if (f.PourCount < 5) setPouredLevels(f);
    RedrawScene(f);
    pourParticles(f);
    f.FiltrationOn = true;
    f.PouringOn = false;
}

void DrainStep(SceneBox& f) {
    World& w = f.world;
    f.FunnelLiquidHeight = f.FunnelLiquidHeight - w.Diameter / 4;
    f.FunnelEmptyHeight = f.FunnelHeight - f.FunnelLiquidHeight;
    f.ReceiverLiquidHeight = f.ReceiverLiquidHeight + w.Diameter / 4;
    f.ReceiverEmptyHeight = f.ReceiverHeight - f.ReceiverLiquidHeight;
    RedrawScene(f);
    drainParticles(f);
    if (f.FunnelLiquidHeight < w.Diameter) endDrain(f);
}

}  // namespace vesmora
