// SPDX-License-Identifier: GPL-3.0-or-later
// The launcher's calibration load: one step of 400 particles and the repaint
// of their box, which is what each calibration tick costs.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>

#include "launcher/ParticleBox.h"
#include "platform/model/Window.h"
#include "platform/qt/ShapePainter.h"
#include "platform/system/Random.h"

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

void BM_LauncherStepParticles400WithRepaint(benchmark::State& state) {
    CalibrationBox c(400);
    QImage shown(c.Caja.surface().pixelWidth(), c.Caja.surface().pixelHeight(), QImage::Format_RGB32);
    for (auto _ : state) {
        c.box.StepParticles();
        // Constructed inside the loop, so its destructor ends painting on the image before the
        // next pass opens another painter.
        QPainter painter(&shown);
        platform::qt::paintPictureBox(c.Caja, painter);
        c.Caja.repainted();
    }
    benchmark::DoNotOptimize(shown.bits());
}
BENCHMARK(BM_LauncherStepParticles400WithRepaint)->Unit(benchmark::kMillisecond);

// The step without painting or repainted(), so comparing it with the benchmark above shows what
// the repaint adds.
void BM_LauncherStepParticles400(benchmark::State& state) {
    CalibrationBox c(400);
    for (auto _ : state) c.box.StepParticles();
    benchmark::DoNotOptimize(c.box.PosX.data());
}
BENCHMARK(BM_LauncherStepParticles400)->Unit(benchmark::kMillisecond);

}  // namespace
