#include <benchmark/benchmark.h>

#include "bench/ScaleScene.h"

namespace bench {

namespace {
constexpr int kWarmUpSteps = 200;  // past the first launches, into a steady board

void scaleEngine(benchmark::State& state) {
    EngineScale scene(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpSteps; ++i)
        scene.frame();
    for (auto _ : state)
        scene.frame();
    state.counters["bodies"] = scene.bodyCount();
}

void scaleBox2D(benchmark::State& state) {
    RawScale scene(static_cast<int>(state.range(0)));
    for (int i = 0; i < kWarmUpSteps; ++i)
        scene.step();
    for (auto _ : state)
        scene.step();
    state.counters["bodies"] = scene.bodyCount();
}
}  // namespace

BENCHMARK(scaleEngine)
    ->Name("scale/engine")
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK(scaleBox2D)
    ->Name("scale/box2d")
    ->Arg(50)
    ->Arg(100)
    ->Arg(200)
    ->Arg(400)
    ->Unit(benchmark::kMicrosecond);

}  // namespace bench
