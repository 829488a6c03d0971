// SPDX-License-Identifier: GPL-3.0-or-later
// One call of the model's sine, cosine and arctangent, and of the C
// library's for comparison, over arguments of the ranges the model uses.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/toolkit/Maths.h"

namespace {

std::vector<double> arguments(double low, double high) {
    std::mt19937_64 random(7);
    std::uniform_real_distribution<double> argument(low, high);
    std::vector<double> values(1024);
    for (double& v : values) v = argument(random);
    return values;
}

template <double (*Function)(double)>
void callOver(benchmark::State& state, double low, double high) {
    const std::vector<double> values = arguments(low, high);
    for (auto _ : state)
        for (const double x : values) benchmark::DoNotOptimize(Function(x));
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(values.size()));
}

double librarySin(double x) { return std::sin(x); }
double libraryCos(double x) { return std::cos(x); }
double libraryAtan(double x) { return std::atan(x); }

// Angles of the walls and of the agitation, and slopes of the bearings.
void BM_MathsSin(benchmark::State& state) { callOver<platform::maths::sin>(state, -1.6, 4.8); }
void BM_MathsCos(benchmark::State& state) { callOver<platform::maths::cos>(state, -1.6, 4.8); }
void BM_MathsAtan(benchmark::State& state) { callOver<platform::maths::atan>(state, -8, 8); }
void BM_LibrarySin(benchmark::State& state) { callOver<librarySin>(state, -1.6, 4.8); }
void BM_LibraryCos(benchmark::State& state) { callOver<libraryCos>(state, -1.6, 4.8); }
void BM_LibraryAtan(benchmark::State& state) { callOver<libraryAtan>(state, -8, 8); }
BENCHMARK(BM_MathsSin);
BENCHMARK(BM_MathsCos);
BENCHMARK(BM_MathsAtan);
BENCHMARK(BM_LibrarySin);
BENCHMARK(BM_LibraryCos);
BENCHMARK(BM_LibraryAtan);

}  // namespace
