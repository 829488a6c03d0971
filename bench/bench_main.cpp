// SPDX-License-Identifier: GPL-3.0-or-later
// Benchmark entry point: a Qt application on the offscreen platform, unless
// another is asked for (QT_QPA_PLATFORM=xcb under an X server shows the real
// window to the interval benchmark).
#include <benchmark/benchmark.h>

#include <QApplication>

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);  // the frame benchmarks show real widgets
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
