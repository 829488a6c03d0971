// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's main tick with the largest block dissolved (the model's
// work alone: the box is marked painted, nothing is drawn), and the choice of
// a solid undone by the reset. The repaint of the scene box is timed where the
// window paints it, through the binding (bench_scene.cpp).
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/system/Random.h"
#include "platform/toolkit/Screen.h"
#include "simulator/app/Program.h"
#include "simulator/app/ResetScene.h"
#include "simulator/app/Tick.h"

#include "bench_support.h"

using bench_support::releasedLargestBlock;

namespace {

void BM_TickWith343DissolvedParticles(benchmark::State& state) {
    auto p = releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    if (f.DissolvedCount != 343) state.SkipWithError("the block did not dissolve");
    for (auto _ : state) {
        vesmora::tmrRellotge_Timer(f);
        // What a shown window does between ticks: the box was painted.
        f.Caja.repainted();
    }
    benchmark::DoNotOptimize(p->world.PosX.data());
}
BENCHMARK(BM_TickWith343DissolvedParticles)->Unit(benchmark::kMicrosecond);

}  // namespace

namespace {

// Choosing a solid creates 600 circles and the reset destroys them again.
void BM_PrepareSolidThenReset(benchmark::State& state) {
    auto p = releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    for (auto _ : state) {
        vesmora::ResetScene(f);
        f.solidItem(1).click();
    }
    benchmark::DoNotOptimize(f.Cercle.upperBound());
}
BENCHMARK(BM_PrepareSolidThenReset)->Unit(benchmark::kMillisecond);

}  // namespace
