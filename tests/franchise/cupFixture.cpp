// Cup runs for tests, built and played through the cup's own rules.
#include "cupFixture.h"

#include <algorithm>
#include <optional>
#include <string>

namespace cupfixture {

// Builds a cup run from made-up squads and ratings and plays it by handing CupRecordResult one
// result at a time. Scores depend only on the nations' numbers and the length of the knockout log,
// so there is no chance in them. The run itself holds the position: PlayNextGame reads the group
// cursors and then the bracket to find the next game. It returns false when nothing is left or a
// result is refused, and that ends the loops built on it.
std::vector<season::NationalSquad> FullSquads(size_t count) {
    std::vector<season::NationalSquad> squads;
    for (size_t n = 0; n < count; ++n) {
        season::NationalSquad squad;
        squad.nation = static_cast<Nationality>(n);
        for (size_t i = 0; i < squad.skaters.size(); ++i) squad.skaters[i] = n * 100 + i + 1;
        squad.goalies = {n * 100 + 51, n * 100 + 52};
        squad.skaterCount = season::kSquadSkaters;
        squad.goalieCount = season::kSquadGoalies;
        squads.push_back(squad);
    }
    return squads;
}

std::map<Nationality, TeamRatings> RatingsFor(const std::vector<season::NationalSquad>& squads) {
    std::map<Nationality, TeamRatings> ratings;
    for (const season::NationalSquad& squad : squads) {
        const int32_t n = NationalityIndex(squad.nation);
        // Each value moves by one per nation, so no two nations share a set: nation 0 gets 90, 80,
        // 70, 60, 50, 40 and nation 7 gets 83, 73, 77, 67, 43, 47.
        ratings[squad.nation] = TeamRatings{90 - n, 80 - n, 70 + n, 60 + n, 50 - n, 40 + n};
    }
    return ratings;
}

season::CupRun StartedCup(size_t count, uint32_t seed) {
    const std::vector<season::NationalSquad> squads = FullSquads(count);
    return season::CupStart(squads, RatingsFor(squads), seed);
}

namespace {

GameResult Result(const std::string& home, const std::string& away, int32_t homeGoals, int32_t awayGoals) {
    GameResult r;
    r.home = home;
    r.away = away;
    r.homeGoals = homeGoals;
    r.awayGoals = awayGoals;
    return r;
}

int32_t Index(const std::string& code) { return NationalityIndex(NationalityFromCode(code)); }

// The nation drawn earlier wins, by margins that vary with the nations.
bool PlayGroupGame(season::CupRun& run, bool groupA) {
    const auto& fixtures = groupA ? run.groupAFixtures : run.groupBFixtures;
    const uint64_t next = groupA ? run.nextA : run.nextB;
    if (next >= fixtures.size()) return false;
    const ScheduledGame& g = fixtures[static_cast<size_t>(next)];
    const int32_t home = Index(g.home);
    const int32_t away = Index(g.away);
    // The winner scores 3 to 5 and the loser 0 to 2, so no group game is tied. Nations 2 and 4
    // give 3 + 4 % 3 = 4 against 2 % 3 = 2.
    const int32_t winnerGoals = 3 + std::max(home, away) % 3;
    const int32_t loserGoals = std::min(home, away) % 3;
    return season::CupRecordResult(run, Result(g.home, g.away, home < away ? winnerGoals : loserGoals,
                                               home < away ? loserGoals : winnerGoals));
}

}  // namespace

bool PlayNextGame(season::CupRun& run) {
    const bool aOpen = run.nextA < run.groupAFixtures.size();
    const bool bOpen = run.nextB < run.groupBFixtures.size();
    // Equal cursors pick group A, whose cursor then runs one ahead, so B is next. Once one group
    // is over the other plays on alone.
    if (aOpen || bOpen) return PlayGroupGame(run, aOpen && (!bOpen || run.nextA <= run.nextB));
    const std::optional<PlayoffSeries> series = NextPlayoffSeries(run.knockout);
    if (!series) return false;
    // Log sizes 1 and 4 give the upsets, so the second and fifth of the seven knockout games go to
    // the lower seed, 2-1.
    const bool upset = run.knockout.gameLog.size() % 3 == 1;
    return season::CupRecordResult(run, Result(series->higherSeed, series->lowerSeed, upset ? 1 : 4, upset ? 2 : 0));
}

void PlayGames(season::CupRun& run, int games) {
    // The limit is tested first, so no game is recorded beyond it.
    for (int i = 0; i < games && PlayNextGame(run); ++i) {
    }
}

season::CupRun FinishedCup(size_t count, uint32_t seed) {
    season::CupRun run = StartedCup(count, seed);
    while (PlayNextGame(run)) {
    }
    return run;
}

}  // namespace cupfixture
