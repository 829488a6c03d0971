// SPDX-License-Identifier: GPL-3.0-or-later
// The benchmark's entry of the page (make bench-web), linked only into the
// benchmark's variant of the page's module, never into the shipped page: the
// simulator's main tick with the largest block dissolved, as the native
// benchmark BM_TickWith343DissolvedParticles runs it, in microseconds a tick.
#include <emscripten.h>

#include "bench/bench_support.h"
#include "platform/toolkit/Screen.h"
#include "simulator/app/Tick.h"

namespace {

// One main tick and the repaint the page would make after it.
void tickAndRepaint(vesmora::Separacio& f) {
    vesmora::tmrRellotge_Timer(f);
    f.Caja.repainted();
}

}  // namespace

// The page's own screen is put back after, so the page goes on as it was.
EMSCRIPTEN_KEEPALIVE extern "C" double brivanto_bench_tick(int ticks) {
    const platform::ScreenInfo shown = platform::screen();
    double micros = 0;
    {
        auto p = bench_support::releasedLargestBlock(1);
        vesmora::Separacio& f = p->main;
        for (int i = 0; i < 50; ++i) tickAndRepaint(f);
        const double start = emscripten_get_now();
        for (int i = 0; i < ticks; ++i) tickAndRepaint(f);
        micros = (emscripten_get_now() - start) * 1000.0 / ticks;
    }
    platform::screen() = shown;
    return micros;
}
