// SPDX-License-Identifier: GPL-3.0-or-later
// The full scene redraw with the filtration apparatus, as the drain and the
// evaporation run it every 20 ms tick, on the largest screen class.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/toolkit/Screen.h"
#include "platform/toolkit/SurfaceRaster.h"
#include "simulator/app/Program.h"
#include "simulator/drawing/Scene.h"

namespace {

void BM_RedrawSceneWithFiltration(benchmark::State& state) {
    const platform::ScreenInfo saved = platform::screen();
    platform::screen().widthTwips = 19200;  // 1280 pixels: scale 1.125
    vesmora::Program p(false, "/nonexistent");
    p.start();
    p.startup.Timer1.fire();
    vesmora::Separacio& f = p.main;
    const float s = p.world.ScreenScale;
    f.ReceiverCylinder = std::make_unique<vesmora::CCilindro>();
    f.ReceiverLiquidCylinder = std::make_unique<vesmora::CCilindro>();
    f.FunnelCylinder = std::make_unique<vesmora::CCilindro>();
    f.FunnelLiquidCylinder = std::make_unique<vesmora::CCilindro>();
    f.FilterCylinder = std::make_unique<vesmora::CCilindro>();
    f.FiltrationSetup = true;
    f.FiltrationOn = true;
    f.FunnelEmptyHeight = 1000 * s;
    f.FunnelLiquidHeight = 1200 * s;
    f.ReceiverEmptyHeight = 2500 * s;
    f.ReceiverLiquidHeight = 1500 * s;
    for (auto _ : state) {
        vesmora::RedrawScene(f);
        f.Caja.repainted();
        benchmark::DoNotOptimize(platform::raster(f.Caja.surface()).data());
    }
    state.counters["scale"] = s;
    platform::screen() = saved;
}
BENCHMARK(BM_RedrawSceneWithFiltration)->Unit(benchmark::kMillisecond);

}  // namespace

// The scene box and whole frames as the Qt window paints them (the binding's
// box widget, offscreen, into the window's backing store), at the display
// factor of the reference screen (1) and of a 4K screen (2.5); the argument
// factor_x10 is the factor times ten.
#include <QApplication>
#include <QCoreApplication>

#include <algorithm>
#include <cmath>

#include "bench_support.h"
#include "paint_count.h"
#include "platform/qt/QtDesktop.h"
#include "platform/qt/WindowWidget.h"

namespace {

// Salt of `perSide`³ particles fallen and dissolved, on the reference screen.
std::unique_ptr<vesmora::Program> dissolved(int perSide) { return bench_support::releasedBlock(1, perSide); }

void settle() {
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
}

// The window shown at `factor` and made large enough for its whole layout,
// whatever the size of the offscreen screen, so that every pixel of the
// scene box is painted.
void showAtFactor(platform::qt::WindowWidget& w, double factor) {
    w.fixDisplayFactor(factor);
    w.show();
    settle();
    const QSizeF extent = w.layoutExtent() * factor;
    const QSize client = w.centralWidget()->size();
    w.resize(w.size() + QSize(std::max(0, static_cast<int>(std::ceil(extent.width())) - client.width()),
                              std::max(0, static_cast<int>(std::ceil(extent.height())) - client.height())));
    settle();
}

// The whole scene box painted again by the window: its raster and all 600 circles.
void BM_WindowRepaintsSceneBoxWith600Circles(benchmark::State& state) {
    const double factor = state.range(0) / 10.0;
    auto p = dissolved(7);
    vesmora::Separacio& f = p->main;
    for (int k = 343; k < 600; ++k) {
        f.Cercle[k].move(400 + 250.0f * (k % 20), 300 + 250.0f * ((k - 343) / 20), 256, 256);
        f.Cercle[k].show();
    }
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(f);
    showAtFactor(w, factor);
    QWidget* box = w.widgetFor(f.Caja);
    box->repaint();
    bench_support::PaintCount painted(*box);
    long repaints = 0;
    for (auto _ : state) {
        box->repaint();
        ++repaints;
    }
    if (painted.paints < repaints) state.SkipWithError("the box was not painted every time");
    state.counters["factor"] = factor;
    state.counters["painted_px"] =
        box->visibleRegion().boundingRect().width() * box->visibleRegion().boundingRect().height();
}
BENCHMARK(BM_WindowRepaintsSceneBoxWith600Circles)
    ->ArgName("factor_x10")
    ->Arg(10)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond);

// One frame of the running window: the tick, the sync of what changed and
// the paint of the main window, with every particle dissolved and moving.
void frames(benchmark::State& state, int perSide, double factor) {
    auto p = dissolved(perSide);
    vesmora::Separacio& f = p->main;
    f.tmrRellotge.setEnabled(false);  // only the benchmark ticks
    f.tmrRellotge.setEnabled(true);
    platform::qt::Binding binding;
    platform::qt::WindowWidget& w = binding.bind(f);
    showAtFactor(w, factor);
    bench_support::runEventLoop(100);
    bench_support::PaintCount box(*w.widgetFor(f.Caja));
    long ticks = 0;
    for (auto _ : state) {
        f.tmrRellotge.fire();
        QCoreApplication::sendPostedEvents();
        ++ticks;
    }
    if (box.paints < ticks) state.SkipWithError("the box was not painted after every tick");
    state.counters["factor"] = factor;
    state.counters["particles"] = f.DissolvedCount;
}

void BM_WindowFrameWith343DissolvedParticles(benchmark::State& state) { frames(state, 7, state.range(0) / 10.0); }
BENCHMARK(BM_WindowFrameWith343DissolvedParticles)
    ->ArgName("factor_x10")
    ->Arg(10)
    ->Arg(25)
    ->Unit(benchmark::kMillisecond);

// How the window's frame grows with the particles: 64, 125, 216 and 343 (4 to 7 a side).
void BM_WindowFrameByBlockSide(benchmark::State& state) { frames(state, static_cast<int>(state.range(0)), 1.0); }
BENCHMARK(BM_WindowFrameByBlockSide)->ArgName("per_side")->DenseRange(4, 7)->Unit(benchmark::kMicrosecond);

}  // namespace
