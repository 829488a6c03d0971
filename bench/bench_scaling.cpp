// SPDX-License-Identifier: GPL-3.0-or-later
// How the per-tick work grows with the block: 64, 125, 216 and 343 particles
// (4 to 7 a side). The tick with every particle dissolved, one step of the
// falling block (hide, lower, lay out again on the lattice, stack) and the
// stacking of overlapping circles that freezing the picture does.
#include <benchmark/benchmark.h>

#include <memory>

#include "simulator/app/Tick.h"
#include "simulator/processes/FallRelease.h"
#include "simulator/window/Freeze.h"

#include "bench_support.h"

namespace {

void particleCounter(benchmark::State& state, int side) { state.counters["particles"] = side * side * side; }

void BM_TickDissolved(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    auto p = bench_support::releasedBlock(1, side);
    vesmora::Separacio& f = p->main;
    if (f.DissolvedCount != side * side * side) state.SkipWithError("the block did not dissolve");
    for (auto _ : state) {
        vesmora::tmrRellotge_Timer(f);
        f.Caja.repainted();
    }
    benchmark::DoNotOptimize(p->world.PosX.data());
    particleCounter(state, side);
}
BENCHMARK(BM_TickDissolved)->ArgName("per_side")->DenseRange(4, 7)->Unit(benchmark::kMicrosecond);

// The tick of the fall itself, always from the start height so that the
// block never lands.
void BM_BlockFallStep(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    auto p = bench_support::preparedBlock(1, side);
    vesmora::Separacio& f = p->main;
    f.MesclaDSolid.click();
    for (auto _ : state) {
        f.BlockY = f.BlockYStart;
        vesmora::BlockFallStep(f, f.Solid.get());
        f.Caja.repainted();
    }
    if (!f.SolidFalling) state.SkipWithError("the block landed");
    benchmark::DoNotOptimize(p->world.PosX.data());
    particleCounter(state, side);
}
BENCHMARK(BM_BlockFallStep)->ArgName("per_side")->DenseRange(4, 7)->Unit(benchmark::kMicrosecond);

// The particles spread through the beaker for a hundred ticks, then the
// stacking alone, as "Congelar imatge" runs it before stopping the timer.
void BM_FreezeStacking(benchmark::State& state) {
    const int side = static_cast<int>(state.range(0));
    auto p = bench_support::releasedBlock(1, side);
    vesmora::Separacio& f = p->main;
    for (int t = 0; t < 100; ++t) f.tmrRellotge.fire();
    for (auto _ : state) {
        vesmora::StackOverlappingCircles(f);
        f.Caja.repainted();
    }
    benchmark::DoNotOptimize(f.Caja.zOrder().data());
    particleCounter(state, side);
}
BENCHMARK(BM_FreezeStacking)->ArgName("per_side")->DenseRange(4, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
