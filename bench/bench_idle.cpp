// SPDX-License-Identifier: GPL-3.0-or-later
// Wakeups of the running program while the pupil only reads: the real event
// loop runs for a few seconds over the simulator's main screen with nothing
// moving (the goal is none) and over the launcher's title window, whose
// particles keep bouncing. A wakeup is a voluntary context switch of the
// process (the kernel's count), so timers, posted events and anything else
// that ends the loop's sleep all count.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QEventLoop>
#include <QFile>
#include <QTimer>

#include "bench_support.h"
#include "launcher/Program.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"

namespace {

// The process's voluntary context switches so far.
long voluntarySwitches() {
    QFile f("/proc/self/status");
    if (!f.open(QIODevice::ReadOnly)) return 0;
    for (const QByteArray& line : f.readAll().split('\n'))
        if (line.startsWith("voluntary_ctxt_switches:")) return line.mid(24).trimmed().toLong();
    return 0;
}

// Runs the event loop for `ms` and gives the wakeups a second and the ticks of `timer`.
void measureIdle(benchmark::State& state, platform::Timer& timer) {
    long ticks = 0;
    const std::function<void()> tick = timer.onTick;
    timer.onTick = [&] {
        ++ticks;
        if (tick) tick();
    };
    double perSecond = 0;
    for (auto _ : state) {
        ticks = 0;
        const long before = voluntarySwitches();
        QEventLoop loop;
        QTimer::singleShot(static_cast<int>(state.range(0)), &loop, &QEventLoop::quit);
        loop.exec();
        perSecond = static_cast<double>(voluntarySwitches() - before) * 1000.0 / static_cast<double>(state.range(0));
    }
    timer.onTick = tick;
    state.counters["wakeups_per_s"] = perSecond;
    state.counters["ticks_per_s"] = static_cast<double>(ticks) * 1000.0 / static_cast<double>(state.range(0));
}

void BM_IdleMainScreenWakeups(benchmark::State& state) {
    platform::screen().widthTwips = 15360;
    vesmora::Program p(false, "/nonexistent/Optim_boles.txt");
    platform::qt::Binding binding;
    binding.bind(p.startup);
    binding.bind(p.main).show();
    p.start();
    p.startup.Timer1.fire();
    // Settled: what showing and laying out posted has run.
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    measureIdle(state, p.main.tmrRellotge);
}
BENCHMARK(BM_IdleMainScreenWakeups)->ArgName("run_ms")->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_LauncherTitleWindowWakeups(benchmark::State& state) {
    lumaret::Program p("/nonexistent/Optim_boles.txt");
    platform::qt::Binding binding;
    binding.bind(p.startup);
    binding.bind(p.calibration);
    binding.bind(p.title);
    p.start();
    p.startup.Timer1.fire();
    p.calibration.hideWindow();
    p.calibration.tmrRelloOptim.setEnabled(false);
    p.title.showWindow();
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    measureIdle(state, p.title.tmrRellotge);
}
BENCHMARK(BM_LauncherTitleWindowWakeups)->ArgName("run_ms")->Arg(3000)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
