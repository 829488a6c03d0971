// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// The simulator set up as the benchmarks need it.
#include <memory>

#include "platform/system/Random.h"
#include "platform/toolkit/Screen.h"
#include "simulator/app/Program.h"
#include "simulator/app/ResetScene.h"

namespace bench_support {

// A simulator on the reference screen with a block of `side` particles a
// side of solid `kind` prepared on its plate, not yet added.
inline std::unique_ptr<vesmora::Program> preparedBlock(int kind, int side) {
    platform::screen().widthTwips = 15360;
    platform::random().seed(1);
    auto p = std::make_unique<vesmora::Program>(false, "/nonexistent/Optim_boles.txt");
    p->start();
    p->startup.Timer1.fire();
    vesmora::Separacio& f = p->main;
    p->world.ParticlesPerSide = static_cast<int16_t>(side);
    p->world.SolidCountSetting = static_cast<int16_t>(side * side * side);
    vesmora::ResetScene(f);
    f.solidItem(kind).click();
    return p;
}

// The same block added, fallen and its release ended; salt (1) leaves every
// particle dissolved.
inline std::unique_ptr<vesmora::Program> releasedBlock(int kind, int side) {
    auto p = preparedBlock(kind, side);
    vesmora::Separacio& f = p->main;
    f.MesclaDSolid.click();
    while (f.SolidFalling || f.Releasing) f.tmrRellotge.fire();
    return p;
}

// The largest block, 7 a side (343 particles).
inline std::unique_ptr<vesmora::Program> releasedLargestBlock(int kind = 1) { return releasedBlock(kind, 7); }

}  // namespace bench_support
