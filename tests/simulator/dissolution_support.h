// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A started simulator with a solid chosen, and helpers that run its ticks.
#include <functional>
#include <memory>

#include "platform/system/Random.h"
#include "simulator/app/ResetScene.h"
#include "simulator/window/Mixture.h"
#include "startup_support.h"

namespace testing_support {

// A simulator on the reference screen with `perSide` particles a side, reset.
inline std::unique_ptr<vesmora::Program> simulatorWithBlock(int perSide = 4, uint32_t seed = 7) {
    platform::random().seed(seed);
    auto p = startedSimulator(kMiddleScreen);
    if (perSide != p->world.ParticlesPerSide) {
        p->world.ParticlesPerSide = static_cast<int16_t>(perSide);
        p->world.SolidCountSetting = static_cast<int16_t>(perSide * perSide * perSide);
        vesmora::ResetScene(p->main);
    }
    return p;
}

inline void tick(vesmora::Separacio& f, int n = 1) {
    for (int i = 0; i < n; ++i) f.tmrRellotge.fire();
}

// Ticks until the block has landed and the release has ended (at most `limit`
// ticks), calling `each` after every tick.
inline int tickUntilReleased(vesmora::Separacio& f, int limit = 2000, const std::function<void()>& each = {}) {
    int n = 0;
    while ((f.SolidFalling || f.Releasing) && n < limit) {
        f.tmrRellotge.fire();
        ++n;
        if (each) each();
    }
    return n;
}

}  // namespace testing_support
