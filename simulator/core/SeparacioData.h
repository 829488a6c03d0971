// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>
#include <string>

#include "platform/toolkit/Rgb.h"
#include "simulator/core/World.h"

namespace vesmora {

using platform::Rgb;

// The main window's data apart from its controls: index lists, phase flags,
// vessel geometry, crystal bookkeeping, the chronometer's readings, colours and
// theory texts, and the shared module `world`. The window derives from it, so
// procedures that need no control take this and not the window.
struct SeparacioData {
    explicit SeparacioData(World& w) : world(w) {}

    World& world;

    // Index lists and velocity copies.
    std::array<int16_t, kListEntries> ReleaseOrder{};
    std::array<int16_t, kListEntries> DissolvedList{};
    std::array<int16_t, kListEntries> ShuffleIn{};
    std::array<int16_t, kListEntries> ShuffleOut{};
    std::array<float, kParticleSlots> SavedVelX{}, SavedVelY{}, SavedVelZ{};
    int16_t DissolvedCount = 0;
    float SpeedUnit = 0;

    // Vessel geometry (twips).
    float BeakerHeight = 6000, BeakerTop = 1800, EmptyHeight = 2200, InitialLiquidHeight = 3800;
    float BeakerRadius = 2000, BeakerLeft = 200, BeakerSurfaceY = 4900;
    float BeakerDrawX = 0, BeakerDrawY = 0;
    float FunnelDrawX = 0, FunnelDrawY = 0, ReceiverDrawX = 0, ReceiverDrawY = 0;
    float FunnelLeft = 0, FunnelSurfaceY = 0, FunnelLiquidHeight = 0, FunnelEmptyHeight = 0, FunnelHeight = 0;
    float ReceiverLeft = 0, ReceiverSurfaceY = 0, ReceiverLiquidHeight = 0, ReceiverEmptyHeight = 0, ReceiverHeight = 0;
    float BlockX = 2000, BlockZ = 3000, BlockYStart = 1500, BlockY = 1500;

    // Phase flags and state.
    int16_t MixState = -1;
    bool SolidFalling = false;
    bool Releasing = false;
    bool FiltrationSetup = false;
    bool EvaporationOn = false;
    bool CrystallizationSetup = false;
    bool EvaporateToLevelOn = false;
    bool CrystalGrowthOn = false;
    bool PouringOn = false;
    bool FiltrationOn = false;
    int16_t PourCount = 0;
    bool Zoom1On = false;
    bool Zoom2On = false;
    int16_t CrystalSeeds = 0, Crystal1Last = 0, Crystal2First = 0, Crystal2Last = 0;
    float Crystal1SeedX = 0;
    int16_t CrystalCellsX = 5, CrystalCellsZ = 3;
    float ZoomOffsetY = -3000;
    bool MarkMode = false;
    int16_t SolidKind = 0;
    int16_t Temperature = 20;
    float DissolvableFraction = 0;
    float TargetLiquidHeight = 0;
    // Clock reading in seconds at the first agitation tick, 0 = not started.
    // A double: a monotonic clock counts from boot and outgrows a float's digits.
    double AgitationStart = 0;
    // Ticks of the main timer since the reset: the experiment's own clock,
    // which stops with the timer (frozen, dry) and reads alike in every run.
    int32_t TickCount = 0;
    float PolarRadius = 0, PolarAngle = 0, PolarDX = 0, PolarDZ = 0;

    // Chronometer: clock readings at the start and at the last tick (doubles,
    // like AgitationStart), the minutes, seconds and hundredths shown, and the
    // elapsed time at which the hundredths are next updated.
    double CronoStart = 0, CronoNow = 0;
    float CronoMinutes = 0, CronoSeconds = 0, CronoHundredths = 0, CronoNextTenth = 0;

    // Colours.
    Rgb GlassColor{255, 255, 200};
    Rgb LiquidColor{225, 255, 200};
    Rgb LiquidShadeColor{170, 255, 185};
    Rgb FiltrateColor{225, 255, 200};
    Rgb FiltrateShadeColor{170, 255, 185};

    // Theory texts, shown in lblPropietats.
    std::string TextDissolution, TextFiltration, TextEvaporation, TextCrystallization;
};

}  // namespace vesmora
