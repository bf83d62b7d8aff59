// velmora_matchstats N HOME AWAY [FIRST_CLOCK_START] [--jobs K] [--swap] [--person home|away idle|random]
// velmora_matchstats N --pairs [FIRST_CLOCK_START] [--jobs K] [--swap] [--person home|away idle|random]
// plays N computer-versus-computer matches headless (clock starts FIRST,
// FIRST + 7919, ...) and prints per side and game the means and standard
// deviations of the box score, then as its last line
//   stats N HOME AWAY shots=S1-S2 sv=V1-V2 goals=G1-G2 minors=M1-M2 ot=P
// With --pairs it plays N matches of each of four fixed top-league pairs and
// the last line sums them up under HOME = AWAY = "pairs". --jobs spreads the
// matches over K child processes; the figures do not depend on K. --swap
// plays every match a second time from the same clock start with the ends
// exchanged (the away club at home). --person seats a person at the keyboard
// on that side (the side stays with the person when --swap exchanges the
// clubs): idle holds no key, random holds one key of the match's controls
// for 120 ms, then the next, drawn from a seed of the clock start. Before
// the last line come, per figure,
// the home-minus-away difference per game and its standard error. A club
// named for both sides is refused, as the game's team picker refuses it.
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cinttypes>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/clock.h"
#include "engine/strictNumber.h"
#include "league/leagueRules.h"
#include "match/matchRunner.h"
#include "match/lanMatch.h"
#include "match/teamTallies.h"
#include "match/rinkModel.h"
#include "tools/matchstats/matchStatsFigures.h"

namespace {

using matchstats::GameRow;

// Club pairs of the top league, home first, that the second mode plays.
const std::pair<const char*, const char*> kTopPairs[] = {
    {"carolina", "florida"}, {"boston", "anaheim"}, {"chicago", "detroit"}, {"edmonton", "calgary"}};

constexpr std::uint64_t kClockSpacing = 7919;

int Usage() {
    std::fprintf(stderr,
                 "usage: velmora_matchstats N HOME AWAY [FIRST_CLOCK_START] [--jobs K] [--swap] "
                 "[--person home|away idle|random]\n"
                 "       velmora_matchstats N --pairs [FIRST_CLOCK_START] [--jobs K] [--swap] "
                 "[--person home|away idle|random]\n");
    return 2;
}

enum class PersonPlay { None, Idle, Random };

struct Person {
    PersonPlay play = PersonPlay::None;
    bool home = true;
};

struct Match {
    std::string home;
    std::string away;
    std::uint64_t clockStart = 0;
};

Person gPerson;

GameRow PlayOne(const Match& match) {
    norvik::Clock& wall = norvik::ActiveClock();
    const std::uint64_t started = wall.NowMicros();
    rink::RunnerOptions options;
    options.clockStartMs = match.clockStart;
    if (gPerson.play == PersonPlay::Idle) options.personKeys = [](std::uint64_t) { return rink::SeatKeys{}; };
    if (gPerson.play == PersonPlay::Random)
        options.personKeys = [start = match.clockStart](std::uint64_t now) {
            return rink::RandomPersonKeys(start, now);
        };
    const ExhibitionConfig config = gPerson.play == PersonPlay::None
                                        ? rink::ComputerMatch(match.home, match.away)
                                        : rink::PersonMatch(match.home, match.away, gPerson.home);
    rink::MatchRunner runner(config, options);
    const rink::MatchRun run = runner.Run();
    const RinkModel& m = runner.Model();
    GameRow row;
    row.finished = run.finished;
    row.overtime = run.box.overtime;
    row.tie = run.box.tie;
    row.simSeconds = run.simSeconds;
    for (int side = 0; side < 2; ++side) {
        const bool home = side == 0;
        const auto& tallies = home ? run.box.homeTallies : run.box.awayTallies;
        const rink::SideTally& t = home ? m.playtestTally.home : m.playtestTally.away;
        row.shots[side] = tallies[0];
        row.hits[side] = tallies[1];
        row.goals[side] = home ? run.box.homeScore : run.box.awayScore;
        row.passes[side] = t.passes;
        row.passesOk[side] = t.passesOk;
        row.fights[side] = t.fights;
        row.fouls[side] = home ? m.world.officiating.homeFouls : m.world.officiating.awayFouls;
        row.calls[side] = home ? m.world.officiating.homeCalls : m.world.officiating.awayCalls;
        row.faceoffsWon[side] = tallies[rink::kTallyFaceoffsWon];
        row.takeaways[side] = tallies[rink::kTallyTakeaways];
        row.giveaways[side] = tallies[rink::kTallyGiveaways];
    }
    for (const PenaltyEvent& p : run.box.penalties) {
        const int side = p.home ? 0 : 1;
        if (p.minutes == 2) ++row.minors[side];
        if (p.minutes == 5) ++row.majors[side];
    }
    for (const GoalEvent& g : run.box.goals)
        if (g.powerPlay) ++row.powerPlayGoals[g.home ? 0 : 1];
    row.wallSeconds = static_cast<double>(wall.NowMicros() - started) / 1e6;
    return row;
}

// Plays every match, in K children when asked, and returns the rows in the
// order of the matches.
std::vector<GameRow> PlayAll(const std::vector<Match>& matches, int jobs) {
    std::vector<GameRow> rows(matches.size());
    if (jobs <= 1) {
        for (std::size_t i = 0; i < matches.size(); ++i) rows[i] = PlayOne(matches[i]);
        return rows;
    }
    std::vector<std::pair<pid_t, int>> children;
    for (int j = 0; j < jobs; ++j) {
        int fds[2];
        if (pipe(fds) != 0) break;
        const pid_t pid = fork();
        if (pid == 0) {
            close(fds[0]);
            for (std::size_t i = static_cast<std::size_t>(j); i < matches.size(); i += static_cast<std::size_t>(jobs)) {
                const GameRow row = PlayOne(matches[i]);
                const std::uint64_t at = i;
                if (write(fds[1], &at, sizeof at) != sizeof at || write(fds[1], &row, sizeof row) != sizeof row) _exit(1);
            }
            close(fds[1]);
            _exit(0);
        }
        close(fds[1]);
        if (pid < 0) {
            close(fds[0]);
            break;
        }
        children.emplace_back(pid, fds[0]);
    }
    std::vector<bool> got(matches.size(), false);
    for (const auto& [pid, fd] : children) {
        std::uint64_t at = 0;
        GameRow row;
        while (read(fd, &at, sizeof at) == sizeof at && read(fd, &row, sizeof row) == sizeof row)
            if (at < rows.size()) {
                rows[at] = row;
                got[at] = true;
            }
        close(fd);
        int status = 0;
        waitpid(pid, &status, 0);
    }
    // Whatever a child could not hand back is played here.
    for (std::size_t i = 0; i < matches.size(); ++i)
        if (!got[i]) rows[i] = PlayOne(matches[i]);
    return rows;
}

}  // namespace

int main(int argc, char** argv) {
    std::vector<std::string> args;
    int jobs = 1;
    bool swap = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--swap") == 0) {
            swap = true;
        } else if (std::strcmp(argv[i], "--person") == 0) {
            const std::string where = i + 1 < argc ? argv[i + 1] : "";
            const std::string how = i + 2 < argc ? argv[i + 2] : "";
            if ((where != "home" && where != "away") || (how != "idle" && how != "random")) {
                std::fprintf(stderr, "velmora_matchstats: --person takes home or away, then idle or random\n");
                return Usage();
            }
            gPerson.home = where == "home";
            gPerson.play = how == "idle" ? PersonPlay::Idle : PersonPlay::Random;
            i += 2;
        } else if (std::strcmp(argv[i], "--jobs") == 0 && i + 1 < argc) {
            std::int64_t k = 0;
            if (!norvik::ParseStrictInt64(argv[++i], k) || k < 1 || k > 64) {
                std::fprintf(stderr, "velmora_matchstats: --jobs '%s' is not a whole number from 1 to 64\n", argv[i]);
                return Usage();
            }
            jobs = static_cast<int>(k);
        } else {
            args.emplace_back(argv[i]);
        }
    }
    const bool pairs = args.size() >= 2 && args[1] == "--pairs";
    const std::size_t fixed = pairs ? 2 : 3;
    if (args.size() < fixed || args.size() > fixed + 1) return Usage();
    std::int64_t n = 0;
    if (!norvik::ParseStrictInt64(args[0], n) || n < 1 || n > 100000) {
        std::fprintf(stderr, "velmora_matchstats: N '%s' is not a whole number from 1 to 100000\n", args[0].c_str());
        return Usage();
    }
    std::int64_t first = 0;
    if (args.size() == fixed + 1 &&
        (!norvik::ParseStrictInt64(args[fixed], first) || first < 0 || first > static_cast<std::int64_t>(UINT32_MAX))) {
        std::fprintf(stderr, "velmora_matchstats: FIRST_CLOCK_START '%s' is not a whole number from 0 to %u\n",
                     args[fixed].c_str(), UINT32_MAX);
        return Usage();
    }

    std::vector<std::pair<std::string, std::string>> clubs;
    if (pairs) {
        for (const auto& [home, away] : kTopPairs) clubs.emplace_back(home, away);
    } else {
        clubs.emplace_back(args[1], args[2]);
    }
    for (const auto& [home, away] : clubs) {
        for (const std::string& id : {home, away})
            if (LeagueForTeam(id).empty()) {
                std::fprintf(stderr, "velmora_matchstats: unknown club id '%s'\n", id.c_str());
                return 2;
            }
        // The game's team picker never lets a club take both sides.
        if (home == away) {
            std::fprintf(stderr, "velmora_matchstats: '%s' cannot play itself; name two different clubs\n",
                         home.c_str());
            return 2;
        }
    }

    std::vector<Match> matches;
    for (const auto& [home, away] : clubs)
        for (std::int64_t i = 0; i < n; ++i) {
            const std::uint64_t clock = static_cast<std::uint64_t>(first) + static_cast<std::uint64_t>(i) * kClockSpacing;
            matches.push_back({home, away, clock});
            if (swap) matches.push_back({away, home, clock});
        }
    const std::vector<GameRow> rows = PlayAll(matches, jobs);

    const std::size_t group = swap ? 2 : 1;
    const std::size_t per = static_cast<std::size_t>(n) * group;
    if (pairs)
        for (std::size_t p = 0; p < clubs.size(); ++p) {
            const std::vector<GameRow> part(rows.begin() + static_cast<std::ptrdiff_t>(p * per),
                                            rows.begin() + static_cast<std::ptrdiff_t>((p + 1) * per));
            std::printf("%s\n", matchstats::SummaryLine("pair", clubs[p].first, clubs[p].second, part).c_str());
        }
    for (const std::string& line : matchstats::FigureLines(rows)) std::printf("%s\n", line.c_str());
    for (const std::string& line : matchstats::EndDifferenceLines(rows, group)) std::printf("%s\n", line.c_str());
    const std::string home = pairs ? "pairs" : clubs[0].first;
    const std::string away = pairs ? "pairs" : clubs[0].second;
    std::printf("%s\n", matchstats::SummaryLine("stats", home, away, rows).c_str());
    const bool allFinished = std::all_of(rows.begin(), rows.end(), [](const GameRow& r) { return r.finished; });
    return allFinished ? 0 : 1;
}
