// SPDX-License-Identifier: GPL-3.0-or-later
// Ticks of the processes that redraw apparatus every tick: an agitation,
// which throws all 343 particles and redraws the beaker, and an evaporation,
// which redraws the whole scene while the 343 dissolved particles move, and
// the pour and drain of a filtration, which redraw all three vessels.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/system/Clock.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Screen.h"
#include "simulator/app/Program.h"
#include "simulator/app/ResetScene.h"
#include "simulator/app/Tick.h"

#include "bench_support.h"

using bench_support::releasedLargestBlock;

namespace {

void BM_AgitationTickWith343BoundParticles(benchmark::State& state) {
    // A clock that stands still: the agitation never reaches its five seconds.
    platform::FakeClock clock;
    clock.now = 100;
    platform::setClock(&clock);
    auto p = releasedLargestBlock(2);
    vesmora::Separacio& f = p->main;
    f.AccionsAgitar.click();
    for (auto _ : state) {
        vesmora::tmrRellotge_Timer(f);
        f.Caja.repainted();
    }
    if (f.MixState != 1) state.SkipWithError("the agitation ended");
    platform::setClock(nullptr);
    benchmark::DoNotOptimize(p->world.PosX.data());
}
BENCHMARK(BM_AgitationTickWith343BoundParticles)->Unit(benchmark::kMicrosecond);

void BM_EvaporationTickWith343DissolvedParticles(benchmark::State& state) {
    auto p = releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    if (f.DissolvedCount != 343) state.SkipWithError("the block did not dissolve");
    f.SEvaporacio.click();
    for (auto _ : state) {
        vesmora::tmrRellotge_Timer(f);
        f.Caja.repainted();
        // Fill the beaker again before it dries, so every tick lowers the level.
        if (p->world.LiquidHeight < 4 * p->world.Diameter) {
            f.EmptyHeight = 2200;
            p->world.LiquidHeight = 3800;
        }
    }
    benchmark::DoNotOptimize(p->world.PosX.data());
}
BENCHMARK(BM_EvaporationTickWith343DissolvedParticles)->Unit(benchmark::kMicrosecond);

// A drain tick of the filtration redraws the three vessels while the 343
// dissolved particles move; the pour's tick redraws twice.
void BM_FiltrationTickWith343DissolvedParticles(benchmark::State& state) {
    auto p = releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    if (f.DissolvedCount != 343) state.SkipWithError("the block did not dissolve");
    f.SFiltracio.click();
    f.cmdEmbut.click();
    for (auto _ : state) {
        vesmora::tmrRellotge_Timer(f);
        f.Caja.repainted();
        // Fill the funnel again before it empties, so every tick drains.
        if (f.FunnelLiquidHeight < 4 * p->world.Diameter) f.FunnelLiquidHeight = 950;
    }
    if (!f.FiltrationOn) state.SkipWithError("the drain ended");
    benchmark::DoNotOptimize(p->world.PosX.data());
}
BENCHMARK(BM_FiltrationTickWith343DissolvedParticles)->Unit(benchmark::kMicrosecond);

void BM_FiltrationPourTickWith343DissolvedParticles(benchmark::State& state) {
    auto p = releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    f.SFiltracio.click();
    for (auto _ : state) {
        // The first pour again each time: the beaker full, the funnel empty.
        f.PourCount = 0;
        f.FiltrationOn = false;
        f.EmptyHeight = 2200;
        p->world.LiquidHeight = 3800;
        f.cmdEmbut.setEnabled(true);
        f.cmdEmbut.click();
        vesmora::tmrRellotge_Timer(f);
        f.Caja.repainted();
    }
    benchmark::DoNotOptimize(p->world.PosX.data());
}
BENCHMARK(BM_FiltrationPourTickWith343DissolvedParticles)->Unit(benchmark::kMicrosecond);

}  // namespace
