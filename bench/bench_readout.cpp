// SPDX-License-Identifier: GPL-3.0-or-later
// The readout's cost: the main tick with the readout closed (only the clock
// counts) and open (a reading and the graph drawn again every ten ticks, as
// its timer does at five a second), and a frame of the shown windows on the
// Qt binding at the display factor of a 1920x1080 screen, without and with
// the readout window, in the same run so that their ratio can be quoted.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QWidget>
#include <memory>

#include "bench_support.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "simulator/app/Program.h"
#include "simulator/app/Tick.h"

namespace {

// The largest block of salt dissolved, with the readout open or not, and
// readings of a crystallization's length already taken (the graph's lines).
std::unique_ptr<vesmora::Program> withReadout(bool open) {
    auto p = bench_support::releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    if (open) {
        f.MesuresLectura.click();
        for (int i = 0; i < 3000; ++i) {
            vesmora::tmrRellotge_Timer(f);
            if (i % 10 == 9) f.Mesures.tmrLectura.fire();
        }
    }
    return p;
}

// Ten ticks, and the readout's timer once when it is open.
void BM_TenTicksWith343DissolvedReadout(benchmark::State& state) {
    const bool open = state.range(0) != 0;
    auto p = withReadout(open);
    vesmora::Separacio& f = p->main;
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            vesmora::tmrRellotge_Timer(f);
            f.Caja.repainted();
        }
        if (open) f.Mesures.tmrLectura.fire();
    }
    state.counters["readout_open"] = open;
    state.counters["readings"] = static_cast<double>(f.Mesures.readings.size());
}
BENCHMARK(BM_TenTicksWith343DissolvedReadout)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// Ten frames at the display factor the windows take on a 1920x1080 screen
// (1.37, half of 4K's 2.74): each a tick and the main window painted, and with the readout
// open its reading every ten ticks and its window painted after it.
void BM_TenFramesAt1920x1080Readout(benchmark::State& state) {
    const bool open = state.range(0) != 0;
    auto p = withReadout(open);
    vesmora::Separacio& f = p->main;
    platform::qt::Binding binding;
    platform::qt::WindowWidget& main = binding.bind(f);
    platform::qt::WindowWidget& readout = binding.bind(f.Mesures);
    main.fixDisplayFactor(1.37);
    readout.fixDisplayFactor(1.37);
    main.show();
    if (open) readout.show();
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
    for (auto _ : state) {
        for (int i = 0; i < 10; ++i) {
            vesmora::tmrRellotge_Timer(f);
            main.repaint();
        }
        if (open) {
            f.Mesures.tmrLectura.fire();
            readout.repaint();
        }
    }
    state.counters["readout_open"] = open;
}
BENCHMARK(BM_TenFramesAt1920x1080Readout)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
