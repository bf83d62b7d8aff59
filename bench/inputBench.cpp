// Every screen polls once a frame and the match polls every device: a poll
// must cost nothing next to a frame, and allocate nothing.
#include "engine/inputReader.h"
#include "engine/inputSource.h"

#include <benchmark/benchmark.h>

// Even-numbered pads hold A and odd ones do not, while every stick is pushed right. Nothing
// changes the script later, so each poll reads the same held state.
static void ScriptedPads(norvik::ScriptedInput& src, int pads) {
    for (int i = 0; i < pads; ++i) {
        norvik::ScriptedInput::Pad p;
        p.name = "Xbox Wireless Controller Pad";
        p.buttons[SDL_CONTROLLER_BUTTON_A] = (i % 2) == 0;
        p.axes[SDL_CONTROLLER_AXIS_LEFTX] = 12000;
        src.pads.push_back(p);
    }
    src.keys.insert(SDLK_RETURN);
}

static void BM_InputPollMerged(benchmark::State& state) {
    norvik::ScriptedInput src;
    ScriptedPads(src, static_cast<int>(state.range(0)));
    norvik::SetActiveInputSource(&src);
    InputReader reader;
    for (auto _ : state) benchmark::DoNotOptimize(reader.poll());
    // The active source points at a local, so it is cleared before that local is destroyed.
    norvik::SetActiveInputSource(nullptr);
}
// With 0 pads only the held Return key is left to read.
BENCHMARK(BM_InputPollMerged)->Arg(0)->Arg(4)->Arg(8);

static void BM_InputPollAllDevices(benchmark::State& state) {
    norvik::ScriptedInput src;
    ScriptedPads(src, static_cast<int>(state.range(0)));
    norvik::SetActiveInputSource(&src);
    InputReader reader;
    // Same script as the merged poll, so the two timings compare directly.
    for (auto _ : state) benchmark::DoNotOptimize(reader.pollAll());
    norvik::SetActiveInputSource(nullptr);
}
BENCHMARK(BM_InputPollAllDevices)->Arg(0)->Arg(4)->Arg(8);
