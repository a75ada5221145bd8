// One tick of the scene processor on the heaviest scene a unit can hold (640 fixtures, 16 groups of
// all of them, 6 parts selecting all 16 groups, 8 colours, every effect, 8 faded steps). The budget
// of a tick is 40 ms; the goal is below 200 us. A tick must not allocate: any call of operator new
// while the benchmark runs marks it as an error.

#include "allocationCounter.h"
#include "classOrvantaZELProcessScene.h"
#include "worstCaseScene.h"

#include <benchmark/benchmark.h>

#include <memory>

namespace {

constexpr int kScene = 5;

struct Rig {
    explicit Rig(int sameEffect) {
        zelrtest::buildWorstCaseScene(*store, kScene, sameEffect);
        processor.Start(kScene);
    }
    std::unique_ptr<TOrvantaZELData> store = std::make_unique<TOrvantaZELData>();
    TOrvantaZELProcessScene processor{*store};
};

// Plays one tick per iteration on a fresh rig; any allocation during the ticks fails the run.
template <typename Tick>
void playTicks(benchmark::State& state, int sameEffect, Tick tick) {
    Rig rig(sameEffect);
    const std::size_t before = zelrtest::allocationCount();
    for (auto _ : state) {
        tick(rig.processor);
        benchmark::DoNotOptimize(rig.processor.Fixtures.data());
        benchmark::ClobberMemory();
    }
    const std::size_t allocations = zelrtest::allocationCount() - before;
    state.counters["allocations"] = static_cast<double>(allocations);
    if (allocations != 0)
        state.SkipWithError("operator new was called during ProcessScene");
}

void playScene(TOrvantaZELProcessScene& processor) { processor.ProcessScene(); }

// The mixed scene: each step orders the six effects differently. Consecutive iterations are
// consecutive ticks, so the run plays through every step, its fades and its colour changes.
void BM_ProcessSceneWorstCase(benchmark::State& state) { playTicks(state, -1, playScene); }
BENCHMARK(BM_ProcessSceneWorstCase);

// The same scene with all six parts playing one effect (argument: the effect number).
void BM_ProcessSceneOneEffect(benchmark::State& state) {
    playTicks(state, static_cast<int>(state.range(0)), playScene);
}
BENCHMARK(BM_ProcessSceneOneEffect)->DenseRange(0, 5);

// The simulator's step preview: one step repeated.
void BM_ProcessSceneStepWorstCase(benchmark::State& state) {
    playTicks(state, -1, [](TOrvantaZELProcessScene& processor) { processor.ProcessSceneStep(0); });
}
BENCHMARK(BM_ProcessSceneStepWorstCase);

} // namespace

BENCHMARK_MAIN();
