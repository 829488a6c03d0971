// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's calibration load: one step of 400 particles, alone and with
// the paint of their box that the calibration window then makes (through the
// binding, offscreen), which is what each calibration tick costs.
#include <benchmark/benchmark.h>

#include <QCoreApplication>

#include "launcher/ParticleBox.h"
#include "launcher/Program.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"
#include "platform/system/Random.h"
#include "platform/toolkit/Window.h"

#include "paint_count.h"

namespace {

// The member order matters: Caja is created inside window and box is built on Caja, so each must
// be initialised after the one before it.
struct CalibrationBox {
    platform::Window window{"Optim_Boles"};
    platform::PictureBox& Caja = window.add<platform::PictureBox>("Caja");
    lumaret::ParticleBox box{Caja};

    // The sizes, colour callback and count are all set before CreateParticles runs at the end.
    explicit CalibrationBox(int count) {
        const platform::Rgb background{192, 255, 255};
        Caja.setBackColor(background);
        Caja.move(360, 768, 8000, 8000);
        box.Diameter = 256;
        box.WorldX = box.WorldY = box.WorldZ = 6000;
        box.ObliqueDX = box.ObliqueDY = 1500;
        box.ConfigureOblique();
        // Captured by value, because background is a local that is gone once the constructor
        // returns, while box keeps the callback.
        box.circleColor = [background] { return background; };
        box.ParticleCount = count;
        // Reseeding the shared generator for each box keeps draws made by an earlier benchmark
        // from changing this one's start.
        platform::random().seed(1);
        box.CreateParticles();
    }
};

// The calibration window shown as the launcher shows it, its own timer
// stopped so that only the benchmark steps; each step's changes reach the
// window's box widget, which paints them as it does between two ticks.
void BM_LauncherWindowStepAndPaint400Particles(benchmark::State& state) {
    lumaret::Program p("/nonexistent/Optim_boles.txt");
    platform::qt::Binding binding;
    binding.bind(p.startup);
    platform::qt::WindowWidget& w = binding.bind(p.calibration);
    p.start();
    // The start-up window's timer opens the calibration in the event loop.
    for (int i = 0; i < 40 && !w.isVisible(); ++i) bench_support::runEventLoop(50);
    p.calibration.tmrRelloOptim.setEnabled(false);
    lumaret::ParticleBox& box = p.calibration.Particles;
    platform::random().seed(1);
    box.ParticleCount = 400;
    box.CreateParticles();
    bench_support::runEventLoop(100);
    QWidget& shown = *w.widgetFor(p.calibration.Caja);
    // The third launcher made in this process (Google Benchmark sets a
    // benchmark up again for each trial) paints none of its box's changes
    // until the box has been painted whole once; the first two do.
    shown.repaint();
    bench_support::PaintCount counter(shown);
    long steps = 0;
    for (auto _ : state) {
        box.StepParticles();
        QCoreApplication::sendPostedEvents();
        ++steps;
    }
    if (counter.paints < steps) state.SkipWithError("the box was not painted after every step");
    state.counters["particles"] = box.ParticleCount;
}
BENCHMARK(BM_LauncherWindowStepAndPaint400Particles)->Unit(benchmark::kMillisecond);

// The step without painting or repainted(), so comparing it with the benchmark above shows what
// the repaint adds.
void BM_LauncherStepParticles400(benchmark::State& state) {
    CalibrationBox c(400);
    for (auto _ : state) c.box.StepParticles();
    benchmark::DoNotOptimize(c.box.PosX.data());
}
BENCHMARK(BM_LauncherStepParticles400)->Unit(benchmark::kMillisecond);

}  // namespace
