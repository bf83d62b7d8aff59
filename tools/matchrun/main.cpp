// velmora_matchrun HOME AWAY [CLOCK_START_MS]: plays one computer-versus-
// computer match between two clubs headless, at the main loop's fixed step,
// and prints as its last line
//   match HOME H AWAY A periods=P shots=S1-S2 sim_s=X wall_s=W digest=HEX
// where X is the match time the ticks added up to and W the wall time of the
// run. The clock start seeds what the match seeds from the time.
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/clock.h"
#include "engine/strictNumber.h"
#include "match/matchRunner.h"

namespace {

int Usage() {
    std::fprintf(stderr, "usage: velmora_matchrun HOME AWAY [CLOCK_START_MS]\n");
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) return Usage();
    const std::string home = argv[1];
    const std::string away = argv[2];
    if (home.empty() || away.empty()) {
        std::fprintf(stderr, "velmora_matchrun: a club id is empty\n");
        return Usage();
    }
    // The game's team picker never lets a club take both sides.
    if (home == away) {
        std::fprintf(stderr, "velmora_matchrun: '%s' cannot play itself; name two different clubs\n", home.c_str());
        return 2;
    }
    rink::RunnerOptions options;
    if (argc == 4) {
        std::int64_t startMs = 0;
        if (!norvik::ParseStrictInt64(argv[3], startMs) || startMs < 0 ||
            startMs > static_cast<std::int64_t>(UINT32_MAX)) {
            std::fprintf(stderr, "velmora_matchrun: CLOCK_START_MS '%s' is not a whole number from 0 to %u\n", argv[3],
                         UINT32_MAX);
            return Usage();
        }
        options.clockStartMs = static_cast<std::uint64_t>(startMs);
    }

    const ExhibitionConfig config = rink::ComputerMatch(home, away);

    // The real clock measures the run; the match itself runs on the runner's.
    norvik::Clock& wall = norvik::ActiveClock();
    const std::uint64_t started = wall.NowMicros();
    const rink::MatchRun run = rink::RunMatch(config, options);
    const double wallSeconds = static_cast<double>(wall.NowMicros() - started) / 1e6;

    if (!run.finished)
        std::fprintf(stderr, "velmora_matchrun: the match did not end within %" PRIu64 " ticks\n", run.ticks);
    std::printf("match %s %d %s %d periods=%d shots=%d-%d sim_s=%.3f wall_s=%.3f digest=%016" PRIx64 "\n",
                home.c_str(), run.box.homeScore, away.c_str(), run.box.awayScore, run.box.periods,
                run.box.homeTallies[0], run.box.awayTallies[0], run.simSeconds, wallSeconds, run.digest);
    return run.finished ? 0 : 1;
}
