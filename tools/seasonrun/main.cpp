// velmora_seasonrun [--years N | --figures] SEED CLUB OUT [DAYS]: builds a new
// franchise of CLUB (a men's or a women's club of a league) with its whole
// league world of that gender in a fresh, empty working folder,
// plays its regular season headless from SEED (or DAYS game days), writes the
// franchise's save text to OUT and prints as its last line
//   season CLUB days=D games=G wall_s=W
// where G counts every game decided in the world that season and W is the
// wall time of the season alone. Two runs from one seed write the same file,
// so processes and builds can be compared.
// With --years N it plays N whole years instead (each regular season and its
// year end: draft, off-season, next seasons), the seeds the game would take
// from the clock drawn from SEED, prints a line per year with its off-season
// halves, its wall and CPU seconds and the size of the save text after it, and
// prints as its last line
//   years N CLUB seasons=S wall_s=W
// With --figures it plays the regular season as above and then prints, as its
// last lines, the figures of CLUB's league's statistics against the bands of
// a real top league ("figure NAME=VALUE band=LOW..HIGH ok|OUT"). A regular is
// a skater (his lines for every club counted as one) with at least half as
// many games as the league's busiest skater; time on ice per game is taken to
// the second.
#include <unistd.h>

#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <string>
#include <system_error>

#include "engine/atomicFile.h"
#include "engine/clock.h"
#include "engine/randomSeam.h"
#include "engine/strictNumber.h"
#include "franchise/affiliations.h"
#include "franchise/defaultAffiliations.h"
#include "franchise/franchise.h"
#include "franchise/futurePicks.h"
#include "franchise/leagueWorld.h"
#include "franchise/newGame.h"
#include "franchise/save/franchiseFile.h"
#include "franchise/season/statFigures.h"
#include "franchise/seasonRunner.h"
#include "franchise/yearRunner.h"
#include "franchise/worldSeeding.h"
#include "league/database.h"
#include "league/leagueRules.h"
#include "league/rosterLoader.h"
#include "league/teamRepository.h"

namespace {

// Every franchise the tool builds starts in the same year, so the seed alone
// decides the season.
constexpr int32_t kStartYear = 2025;

// CPU seconds of this process so far: on a shared machine the fair measure of
// a year's cost.
double ProcessCpuSeconds() {
    timespec ts{};
    if (clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts) != 0) return 0.0;
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

int Usage() {
    std::fprintf(stderr, "usage: velmora_seasonrun [--years N | --figures] SEED CLUB OUT [DAYS]\n"
                         "  --figures: after the season, the league's statistic figures against their bands;\n"
                         "  a regular is a skater with at least half the games of the league's busiest.\n");
    return 2;
}

// A club of a league that plays a season, men's or women's: not a national
// or rest-of-the-world side.
bool PlaysLeagueSeason(const std::string& league) { return !league.empty() && !LeagueOf(league).OutsideTheWorld(); }

// A temporary folder made current for the run, removed again at the end.
struct ScratchFolder {
    std::filesystem::path path;
    std::filesystem::path previous;

    bool Enter() {
        std::string pattern = (std::filesystem::temp_directory_path() / "velmora-seasonrun-XXXXXX").string();
        if (mkdtemp(pattern.data()) == nullptr) return false;
        path = pattern;
        std::error_code ec;
        previous = std::filesystem::current_path(ec);
        std::filesystem::current_path(path, ec);
        return !ec;
    }
    ~ScratchFolder() {
        if (path.empty()) return;
        std::error_code ec;
        if (!previous.empty()) std::filesystem::current_path(previous, ec);
        std::filesystem::remove_all(path, ec);
    }
};

}  // namespace

int main(int argc, char** argv) {
    int32_t years = 0;
    bool figures = false;
    if (argc >= 2 && std::string(argv[1]) == "--figures") {
        figures = true;
        ++argv;
        --argc;
    } else if (argc >= 3 && std::string(argv[1]) == "--years") {
        if (!norvik::ParseStrictInt32(argv[2], years) || years < 1) {
            std::fprintf(stderr, "velmora_seasonrun: --years '%s' is not a whole number of 1 or more\n", argv[2]);
            return Usage();
        }
        argv += 2;
        argc -= 2;
    }
    if (argc < 4 || argc > 5) return Usage();
    uint64_t seed = 0;
    if (!norvik::ParseStrictDigits(argv[1], UINT32_MAX, seed)) {
        std::fprintf(stderr, "velmora_seasonrun: SEED '%s' is not a whole number from 0 to %u\n", argv[1],
                     UINT32_MAX);
        return Usage();
    }
    const std::string club = argv[2];
    const std::string league = LeagueForTeam(club);
    if (!PlaysLeagueSeason(league)) {
        std::fprintf(stderr, "velmora_seasonrun: '%s' is not a club of a league\n", club.c_str());
        return Usage();
    }
    int32_t maxDays = -1;
    if (argc == 5 && (!norvik::ParseStrictInt32(argv[4], maxDays) || maxDays < 0)) {
        std::fprintf(stderr, "velmora_seasonrun: DAYS '%s' is not a whole number of 0 or more\n", argv[4]);
        return Usage();
    }
    std::error_code ec;
    const std::filesystem::path out = std::filesystem::absolute(argv[3], ec);
    if (ec || out.filename().empty()) {
        std::fprintf(stderr, "velmora_seasonrun: OUT '%s' is not a file path\n", argv[3]);
        return Usage();
    }

    ScratchFolder scratch;
    if (!scratch.Enter()) {
        std::fprintf(stderr, "velmora_seasonrun: no empty working folder could be made\n");
        return 1;
    }

    EnsureLeagueDatabaseFolder();
    Franchise franchise;
    franchise.league = league;
    franchise.playerTeam = club;
    franchise.startYear = kStartYear;
    SeedFuturePicks(franchise, kStartYear, kNewFranchisePickYears);
    franchise.roster = FromGameRoster(LoadRoster(club, 1));
    SeedInitialContracts(franchise);
    if (IsCollegeLeague(league)) SeedCollegeClassYears(franchise);
    BuildLeagueWorld(franchise, static_cast<uint32_t>(seed));

    SeasonRun run = StartSeasonRun(franchise, LoadTeams(), ParseAffiliations(DefaultAffiliationsText()),
                                   static_cast<uint32_t>(seed), SeasonRunRules{});
    norvik::Clock& wall = norvik::ActiveClock();
    run.clock = [&wall] { return static_cast<double>(wall.NowMicros()) / 1e6; };
    if (years > 0) {
        // The seeds of every new season, in order, from SEED: two runs agree.
        uint32_t stream = static_cast<uint32_t>(seed) ^ 0x5EA5011u;
        norvik::SetClockSeedSource([&stream] { return stream = stream * 1664525u + 1013904223u; });
        const uint64_t yearsStarted = wall.NowMicros();
        // Each year's cost is taken up to its year end; the save text measured
        // after it is left out of the next year's figures.
        uint64_t yearWallStart = yearsStarted;
        double yearCpuStart = ProcessCpuSeconds();
        const int played = PlayWholeYears(franchise, run, years, [&](const Franchise& f, const FranchiseYearEnd& end) {
            const double yearWall = static_cast<double>(wall.NowMicros() - yearWallStart) / 1e6;
            const double yearCpu = ProcessCpuSeconds() - yearCpuStart;
            const size_t saveBytes = SerializeFranchise(f).size();
            std::printf("year %d draft=%d first_half_s=%.3f second_half_s=%.3f cap_trades=%d passes=%d "
                        "year_wall_s=%.3f year_cpu_s=%.3f save_bytes=%zu\n",
                        SeasonYear(f) - 1, end.draftHeld ? 1 : 0, end.firstHalfSeconds, end.secondHalfSeconds,
                        end.completed.capTrades, end.completed.capTradePasses, yearWall, yearCpu, saveBytes);
            std::fflush(stdout);
            yearWallStart = wall.NowMicros();
            yearCpuStart = ProcessCpuSeconds();
        });
        const double yearsWall = static_cast<double>(wall.NowMicros() - yearsStarted) / 1e6;
        norvik::SetClockSeedSource({});
        std::string error;
        if (!norvik::WriteFileAtomically(out.string(), SerializeFranchise(franchise), &error)) {
            std::fprintf(stderr, "velmora_seasonrun: could not write %s: %s\n", out.string().c_str(), error.c_str());
            return 1;
        }
        std::printf("years %d %s seasons=%d wall_s=%.3f\n", years, club.c_str(), played, yearsWall);
        return 0;
    }
    const uint64_t started = wall.NowMicros();
    const int32_t days = PlayRegularSeason(franchise, run, maxDays);
    const double wallSeconds = static_cast<double>(wall.NowMicros() - started) / 1e6;

    std::string error;
    if (!norvik::WriteFileAtomically(out.string(), SerializeFranchise(franchise), &error)) {
        std::fprintf(stderr, "velmora_seasonrun: could not write %s: %s\n", out.string().c_str(), error.c_str());
        return 1;
    }
    std::printf("split fixtures_s=%.3f day_s=%.3f world_s=%.3f\n", run.split.fixtures, run.split.dayAdvance,
                run.split.worldAdvance);
    std::printf("season %s days=%d games=%" PRId64 " wall_s=%.3f\n", club.c_str(), days, run.games, wallSeconds);
    if (figures) {
        std::printf("figures %s\n", league.c_str());
        const auto stats = franchise.worldStats.find(league);
        const SeasonStatFigures found = stats == franchise.worldStats.end() ? SeasonStatFigures{}
                                                                             : StatFiguresOf(stats->second);
        for (const std::string& line : StatFigureLines(found, IsWomenLeague(league))) std::printf("%s\n", line.c_str());
    }
    return 0;
}
