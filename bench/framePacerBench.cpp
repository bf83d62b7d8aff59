// The pacer runs once a frame; it must cost nothing next to a frame.
#include "engine/framePacer.h"

#include <benchmark/benchmark.h>

static void BM_FramePacerAfterFrame(benchmark::State& state) {
    norvik::FramePacer pacer(0);
    uint64_t now = 0;
    for (auto _ : state) {
        now += 16000;
        benchmark::DoNotOptimize(pacer.AfterFrame(now));
    }
}
BENCHMARK(BM_FramePacerAfterFrame);
