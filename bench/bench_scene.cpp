// The full scene redraw with the filtration apparatus, as the drain and the
// evaporation run it every 20 ms tick, on the largest screen class.
#include <benchmark/benchmark.h>

#include <memory>

#include "platform/model/Screen.h"
#include "simulator/Program.h"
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
        benchmark::DoNotOptimize(f.Caja.surface().image().constBits());
    }
    state.counters["scale"] = s;
    platform::screen() = saved;
}
BENCHMARK(BM_RedrawSceneWithFiltration)->Unit(benchmark::kMillisecond);

}  // namespace
