// SPDX-License-Identifier: GPL-3.0-or-later
// The main tick fired through its timer with the largest block dissolved:
// as the headless runner fires it, and with the menu Experiments of the
// desktop and the page in place (the recording of what the pupil does, and
// the demonstration's gate), which must cost the tick nothing to speak of.
#include <benchmark/benchmark.h>

#include "bench_support.h"
#include "simulator/experiment/ExperimentsMenu.h"

using bench_support::releasedLargestBlock;

namespace {

void BM_TickThroughItsTimer(benchmark::State& state) {
    auto p = releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    for (auto _ : state) {
        f.tmrRellotge.fire();
        f.Caja.repainted();
    }
    benchmark::DoNotOptimize(p->world.PosX.data());
}
BENCHMARK(BM_TickThroughItsTimer)->Unit(benchmark::kMicrosecond);

void BM_TickThroughItsTimerRecorded(benchmark::State& state) {
    auto p = releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    vesmora::ExperimentsMenu menu(*p, {});
    menu.programStarted();
    f.AccionsMarcar.click();  // something recorded, so that the ticks are counted into its step
    for (auto _ : state) {
        f.tmrRellotge.fire();
        f.Caja.repainted();
    }
    benchmark::DoNotOptimize(p->world.PosX.data());
}
BENCHMARK(BM_TickThroughItsTimerRecorded)->Unit(benchmark::kMicrosecond);

}  // namespace
