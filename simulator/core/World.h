// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
#include <array>
#include <cstdint>

namespace vesmora {

// Room for every particle of the solid (at most 343), every circle (600) and
// the enlarged crystal copies, which use indices past the solid's.
inline constexpr int kParticleSlots = 1024;
inline constexpr int kCircleCount = 600;
inline constexpr int kListEntries = 401;

// The program-wide variables of the simulator: the per-particle arrays, the
// counts and sizes, and the scene geometry that the layout and the scene
// redraw compute. Lengths are twips of the scene box, y downwards.
struct World {
    // Per particle: world position of the bounding square's corner (X left,
    // Y top, Z front face), velocity in twips per tick, and its drawing.
    std::array<float, kParticleSlots> PosX{}, PosY{}, PosZ{};
    std::array<float, kParticleSlots> VelX{}, VelY{}, VelZ{};
    std::array<float, kParticleSlots> DrawSize{}, ScreenLeft{}, ScreenTop{};
    // -1 bound (block, floor, filter, crystal), 0 dissolved.
    std::array<int16_t, kParticleSlots> ParticleState{};
    // Speed levels; entry 400 stays 0.
    std::array<int16_t, kListEntries> SpeedTable{};

    // Screen class, decided once at start.
    float ScreenScale = 1.0f;
    bool ScreenRescale = false;

    // Counts and sizes.
    int16_t CalibratedCount = 0;
    int16_t ParticlesPerSide = 0;
    int16_t SolidCountSetting = 0;
    int16_t SolidCount = 0;
    float DefaultDiameter = 64.0f;
    float TunedDiameter = 64.0f;
    float Diameter = 64.0f;
    float LatticeSpacing = 1.0f;
    float ModelFactor = 1.0f;
    float LengthUnit = 10.0f;

    // Scene geometry: base sizes from the layout, the rest derived by the redraw.
    float BeakerDiameter = 4000.0f;
    float LiquidHeight = 3800.0f;
    float SceneDepth = 4000.0f;
    float ObliqueRatio = 0.15f;
    float ObliqueDX = 600.0f;
    float ObliqueDY = 900.0f;
    float ObliqueLength = 0.0f;
    float ObliqueAngle = 0.0f;
    float SceneWidth = 0.0f;
    float SceneHeight = 10000.0f;
};

}  // namespace vesmora
