#pragma once
// The simulator set up as the benchmarks need it.
#include <memory>

#include "platform/system/Random.h"
#include "platform/model/Screen.h"
#include "simulator/Program.h"
#include "simulator/core/ResetScene.h"

namespace bench_support {

// A simulator on the reference screen with a block of 7 a side (343
// particles) of solid `kind` fallen and its release ended; salt (1) leaves
// every particle dissolved.
inline std::unique_ptr<vesmora::Program> releasedLargestBlock(int kind = 1) {
    platform::screen().widthTwips = 15360;
    platform::random().seed(1);
    auto p = std::make_unique<vesmora::Program>(false, "/nonexistent/Optim_boles.txt");
    p->start();
    p->startup.Timer1.fire();
    vesmora::Separacio& f = p->main;
    p->world.ParticlesPerSide = 7;
    p->world.SolidCountSetting = 343;
    vesmora::ResetScene(f);
    f.solidItem(kind).click();
    f.MesclaDSolid.click();
    while (f.SolidFalling || f.Releasing) f.tmrRellotge.fire();
    return p;
}

}  // namespace bench_support
