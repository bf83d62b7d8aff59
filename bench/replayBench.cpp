// Replays: recording one frame of a running match (snapshot build and delta
// encode), and listing a folder of 64 full-length replay files (every file
// read and decoded).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "match/matchRunner.h"
#include "match/replay/replayFile.h"
#include "match/replay/replayFiles.h"
#include "match/rinkModel.h"
#include "match/replay/replayRecorder.h"

namespace {

// Times two replay costs on matches where the computer plays both sides. A MatchRunner is first
// stepped until there is play to record, then either single frames are recorded straight into its
// model, or one long replay is cut from it and saved 64 times for the listing to read. Setup stays
// outside the timed loops.
ExhibitionConfig ComputerMatch() {
    ExhibitionConfig config;
    config.homeControl = kControlCpu;
    config.awayControl = kControlCpu;
    return config;
}

void BM_RecordReplayFrame(benchmark::State& state) {
    rink::MatchRunner runner(ComputerMatch());
    // Played on first, so the frames timed come from a match under way and not from its opening
    // state.
    for (int i = 0; i < 600; ++i) runner.Step();
    RinkModel& m = runner.Model();
    for (auto _ : state) {
        rink::RecordReplayFrame(m, 0.034f);  // one frame each call
        benchmark::DoNotOptimize(m.capture.recorder.ring.back().snapshot.data());
    }
    // The size of the newest frame alone, not an average over the run.
    state.counters["snapshotBytes"] = static_cast<double>(m.capture.recorder.ring.back().snapshot.size());
}
BENCHMARK(BM_RecordReplayFrame);

// A replay as long as one can be recorded (30 s, 910 frames) from a match.
rink::Replay FullLengthReplay() {
    rink::MatchRunner runner(ComputerMatch());
    for (int i = 0; i < 1900; ++i) runner.Step();
    RinkModel& m = runner.Model();
    rink::MarkReplayEvent(m, rink::ReplayEvent::Goal, "Aaa Bbb", "Ccc Ddd");
    // Steps until the recorder closes the replay. The flag is tested after each step, and another
    // event is marked only if 150 steps leave it open, so no mark follows the close.
    while (m.capture.recorder.pendingActive) {
        for (int i = 0; i < 150 && m.capture.recorder.pendingActive; ++i) runner.Step();
        if (m.capture.recorder.pendingActive) rink::MarkReplayEvent(m, rink::ReplayEvent::Shot, "Aaa Bbb", "");
    }
    // A copy, since the runner and its recorder end with this function.
    rink::Replay r = m.capture.recorder.completed.back();
    r.homeId = "carolina";
    r.awayId = "florida";
    r.homeLabel = "Carolina";
    r.awayLabel = "Florida";
    return r;
}

void BM_ListFilesIn64(benchmark::State& state) {
    const std::filesystem::path previous = std::filesystem::current_path();
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "velmora-replay-bench";
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // Moved before anything is saved, so relative replay paths resolve inside the emptied scratch
    // folder.
    std::filesystem::current_path(folder);
    rink::Replay r = FullLengthReplay();
    std::uintmax_t bytes = 0;
    for (int i = 0; i < 64; ++i) {
        // Each copy gets its own second, 1700000000 up to 1700000063; the frames are the same in
        // all 64.
        r.captureTime = 1700000000u + static_cast<std::uint32_t>(i);
        std::string error;
        const std::string path = replay::GeneratedPath(r, replay::kReplayDir);
        replay::Save(r, path, error);
        bytes += std::filesystem::file_size(path);
    }
    for (auto _ : state) {
        replay::ReplayListResult list = replay::ListFilesIn(replay::kReplayDir);
        benchmark::DoNotOptimize(list.files.data());
    }
    state.counters["frames"] = static_cast<double>(r.frames.size());
    state.counters["folderMB"] = static_cast<double>(bytes) / 1e6;
    // Go back first: the folder deleted next is the current one until then.
    std::filesystem::current_path(previous);
    std::filesystem::remove_all(folder);
}
BENCHMARK(BM_ListFilesIn64)->Unit(benchmark::kMillisecond);

}  // namespace
