// SPDX-License-Identifier: GPL-3.0-or-later
// The main tick as the running window has it: the real event loop drives the
// 20 ms timer for a few seconds with every particle of the largest block
// dissolved and moving, painting each frame. What is measured is the interval
// between one tick and the next, not the time a tick takes; its median and
// 99th percentile show whether the animation keeps its pace.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEventLoop>
#include <QTimer>
#include <algorithm>
#include <vector>

#include "bench_support.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"

namespace {

double percentile(std::vector<double> v, double p) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[std::min(v.size() - 1, static_cast<std::size_t>(p * static_cast<double>(v.size())))];
}

void BM_MainTickIntervalInTheRunningWindow(benchmark::State& state) {
    auto p = bench_support::releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(f);
    w.show();
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();

    std::vector<double> intervals;
    QElapsedTimer clock;
    const std::function<void()> tick = f.tmrRellotge.onTick;
    f.tmrRellotge.onTick = [&] {
        if (clock.isValid()) intervals.push_back(static_cast<double>(clock.nsecsElapsed()) / 1e6);
        clock.start();
        tick();
    };
    for (auto _ : state) {
        intervals.clear();
        clock.invalidate();
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(state.range(0)), &loop, &QEventLoop::quit);
        loop.exec();
    }
    f.tmrRellotge.onTick = tick;
    state.counters["ticks"] = static_cast<double>(intervals.size());
    state.counters["p50_ms"] = percentile(intervals, 0.50);
    state.counters["p99_ms"] = percentile(intervals, 0.99);
    state.counters["max_ms"] = percentile(intervals, 1.0);
    state.counters["particles"] = f.DissolvedCount;
}
BENCHMARK(BM_MainTickIntervalInTheRunningWindow)
    ->ArgName("run_ms")
    ->Arg(5000)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
