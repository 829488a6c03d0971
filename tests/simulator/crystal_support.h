// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A simulator in which crystallization was chosen, and helpers for its stages.
#include <memory>

#include "dissolution_support.h"
#include "simulator/processes/CrystalLattice.h"
#include "simulator/processes/Zoom.h"
#include "simulator/window/CrystallizationControls.h"
#include "simulator/window/ZoomControls.h"

namespace testing_support {

inline constexpr int kCopperSulphate = 3, kPotassiumNitrate = 6;

// Solid `kind` added and released at 20 °C, then "Cristal·lització".
inline std::unique_ptr<vesmora::Program> crystallizationChosen(int kind = kCopperSulphate, int perSide = 4,
                                                               uint32_t seed = 5) {
    auto p = simulatorWithBlock(perSide, seed);
    vesmora::Separacio& f = p->main;
    f.solidItem(kind).click();
    f.MesclaDSolid.click();
    tickUntilReleased(f);
    f.SCristalitzacio.click();
    return p;
}

// ... then heated until the whole solid is dissolved.
inline std::unique_ptr<vesmora::Program> crystallizationHeated(int kind = kCopperSulphate, int perSide = 4,
                                                               uint32_t seed = 5) {
    auto p = crystallizationChosen(kind, perSide, seed);
    p->main.cmdEscalfa.click();
    tickUntilReleased(p->main);
    return p;
}

}  // namespace testing_support
