#include <benchmark/benchmark.h>

#include "bench/ScaleScene.h"

namespace bench {

namespace {

void scaleEngine(benchmark::State& state, Flyers flyers) {
    EngineScale scene(static_cast<int>(state.range(0)), flyers);
    for (int i = 0; i < kScaleWarmUpSteps; ++i)
        scene.frame();
    for (auto _ : state)
        scene.frame();
    state.counters["bodies"] = scene.bodyCount();
}

void scaleBox2D(benchmark::State& state, Flyers flyers) {
    RawScale scene(static_cast<int>(state.range(0)), flyers);
    for (int i = 0; i < kScaleWarmUpSteps; ++i)
        scene.step();
    for (auto _ : state)
        scene.step();
    state.counters["bodies"] = scene.bodyCount();
}

void sizes(benchmark::internal::Benchmark* b) {
    // A second of each, against the noise of a shared machine.
    b->Arg(50)->Arg(100)->Arg(200)->Arg(400)->Unit(benchmark::kMicrosecond)->MinTime(1);
}
}  // namespace

// A board as the game has one: the figures the goal is about.
BENCHMARK_CAPTURE(scaleEngine, land, Flyers::Land)->Name("scale/engine")->Apply(sizes);
BENCHMARK_CAPTURE(scaleBox2D, land, Flyers::Land)->Name("scale/box2d")->Apply(sizes);
// Half the elements flying and never landing, crowding the board: how the cost grows there.
BENCHMARK_CAPTURE(scaleEngine, crowd, Flyers::Bounce)->Name("scale/crowd-engine")->Apply(sizes);
BENCHMARK_CAPTURE(scaleBox2D, crowd, Flyers::Bounce)->Name("scale/crowd-box2d")->Apply(sizes);

}  // namespace bench
