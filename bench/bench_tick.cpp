// SPDX-License-Identifier: GPL-3.0-or-later
// The simulator's main tick with the largest block dissolved, and the repaint
// of the scene box with all 600 circles shown.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <memory>

#include "platform/model/Screen.h"
#include "platform/model/ShapePainter.h"
#include "platform/qt/ShapePainter.h"
#include "platform/system/Random.h"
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

void BM_RepaintSceneWith600Circles(benchmark::State& state) {
    auto p = releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    // The spare circles shown too, spread over the box, as a zoom shows them.
    for (int k = 343; k < 600; ++k) {
        f.Cercle[k].move(400 + 250.0f * (k % 20), 300 + 250.0f * ((k - 343) / 20), 256, 256);
        f.Cercle[k].show();
    }
    const platform::Surface& s = f.Caja.surface();
    QImage shown(s.pixelWidth(), s.pixelHeight(), QImage::Format_RGB32);
    for (auto _ : state) {
        QPainter painter(&shown);
        platform::qt::paintPictureBox(f.Caja, painter);
        f.Caja.repainted();
    }
    benchmark::DoNotOptimize(shown.bits());
}
BENCHMARK(BM_RepaintSceneWith600Circles)->Unit(benchmark::kMillisecond);

// The same whole picture of the box without Qt, on the model's own raster.
void BM_RepaintSceneWith600CirclesOnTheModelRaster(benchmark::State& state) {
    auto p = releasedLargestBlock(1);
    vesmora::Separacio& f = p->main;
    for (int k = 343; k < 600; ++k) {
        f.Cercle[k].move(400 + 250.0f * (k % 20), 300 + 250.0f * ((k - 343) / 20), 256, 256);
        f.Cercle[k].show();
    }
    platform::Raster shown;
    for (auto _ : state) {
        platform::paintPictureBox(f.Caja, shown);
        f.Caja.repainted();
    }
    benchmark::DoNotOptimize(shown.data());
}
BENCHMARK(BM_RepaintSceneWith600CirclesOnTheModelRaster)->Unit(benchmark::kMillisecond);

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
