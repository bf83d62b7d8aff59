// The LAN match's per-frame work: the host building and encoding a snapshot
// message, and a client applying one and drawing a frame from its buffers
// (a target of 50 microseconds each).
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/gameSettings.h"
#include "league/rosterGenerator.h"
#include "match/lanSetup.h"
#include "match/rinkModel.h"
#include "match/lanSnapshot.h"

namespace {

// Makes one side of the match, with both teams under computer control. The rosters are static
// because the config takes their addresses, and host and client then share the same players.
std::unique_ptr<RinkModel> Built(NetRole role) {
    static const Roster home = GenerateRoster("carolina", TeamTemplate("carolina"), 1, nullptr);
    static const Roster away = GenerateRoster("florida", TeamTemplate("florida"), 1000, nullptr);
    // Resets the shared settings before the build, so rules changed elsewhere in the process do
    // not carry over.
    GameSettings() = RuleSettings{};
    ExhibitionConfig config;
    config.homeControl = kControlCpu;
    config.awayControl = kControlCpu;
    config.suppliedHomeRoster = &home;
    config.suppliedAwayRoster = &away;
    auto m = std::make_unique<RinkModel>(1280, 720, false);
    m->Log().SetLogCallback([](const norvik::LogEntry&) {});
    m->Build(config, RinkType::NorthAmerican, {});
    m->lan.netRole = role;
    // Swallows whatever the model sends, so no network is needed.
    m->lan.netSendTap = [](int, std::span<const std::uint8_t>, bool) {};
    return m;
}

}  // namespace

static void BM_LanHostSnapshot(benchmark::State& state) {
    auto host = Built(NetRole::Host);
    std::uint8_t message[1 + rink::kMaxSnapshotDeltaBytes];
    int size = 0;
    for (auto _ : state) {
        // The match is not stepped between passes, so the loop times building and encoding alone.
        size = host->NetBuildSnapshot(message, static_cast<int>(sizeof message));
        benchmark::DoNotOptimize(message[0]);
    }
    state.counters["bytes"] = size;
}
BENCHMARK(BM_LanHostSnapshot)->Unit(benchmark::kMicrosecond);

static void BM_LanClientApplyAndDraw(benchmark::State& state) {
    auto host = Built(NetRole::Host);
    std::uint8_t message[1 + rink::kMaxSnapshotDeltaBytes];
    // The client is fed a message the host really built, made once outside the timing.
    const int size = host->NetBuildSnapshot(message, static_cast<int>(sizeof message));
    auto client = Built(NetRole::Client);
    const std::vector<std::uint8_t> welcome = rink::EncodeLanGreeting(rink::kLanWelcomeTag);
    // The welcome goes in before any snapshot, through the same entry point.
    client->NetClientChunk(welcome.data(), static_cast<int>(welcome.size()));
    for (auto _ : state) {
        // Each pass takes in the same bytes, applies them, then draws one frame at a sixtieth of a
        // second.
        client->NetClientChunk(message, size);
        rink::NetClientApplyLatest(*client);
        rink::NetClientRenderState(*client, 1.0f / 60.0f);
        benchmark::DoNotOptimize(client->world.puck.pos);
    }
}
BENCHMARK(BM_LanClientApplyAndDraw)->Unit(benchmark::kMicrosecond);
